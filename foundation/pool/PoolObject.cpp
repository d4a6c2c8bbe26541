#include "foundation/pool/PoolObject.h"

#include "engine/core/Time.h"
#include "foundation/pool/TheObjectPool.h"

#include <fmt/format.h>

namespace Larkspur {

using Engine::Time;

void PoolObject::Init(std::string TagToSet, int IDToSet) {
    PoolTag = std::move(TagToSet);
    PoolID = IDToSet;
}

std::string PoolObject::ToString() const {
    return fmt::format("{} {} Time: {}", PoolTag, PoolID, ActivationTime);
}

void PoolObject::OnEnable() {
    Timer = 0;
    ActivationTime = static_cast<float>(Time::TimeSinceLevelLoad());
}

void PoolObject::Update() {
    if (Lifetime <= 0) {
        return;
    }
    Timer += Time::DeltaTime();
    if (Timer >= Lifetime) {
        TheObjectPool::PutBack(this);
        Timer = 0;
    }
}

}  // namespace Larkspur
