#include "foundation/pool/PoolExtensionMethods.h"

#include "engine/assets/AssetLoader.h"
#include "foundation/pool/PoolObject.h"
#include "foundation/pool/TheObjectPool.h"

namespace Larkspur {

using namespace Engine;

void PoolExtensionMethods::PoolDestroy(Object* GO) {
    if (!GO || !GO->IsAlive()) {
        Log::Error("[ERROR] Custom Destroy on Destroed Game Object null");
    } else if (auto* Copy = GO->GetComponent<PoolObject>()) {
        TheObjectPool::PutBack(Copy);
    } else {
        Object::Destroy(GO);
    }
}

Object* PoolExtensionMethods::PoolInstantiate(std::string_view PoolTag, const Vec3& Position, const Quat& Rotation) {
    return TheObjectPool::Get(PoolTag, Position, Rotation, true);
}

void PoolExtensionMethods::PoolSetActive(Object* GO, bool bActive) {
    if (!GO || !GO->IsAlive()) {
        Log::Error("[ERROR] Custom Destroy on Destroed Game Object");
    } else if (auto* Copy = GO->GetComponent<PoolObject>()) {
        TheObjectPool::SetActive(Copy->PoolTag, Copy, bActive);
    } else {
        GO->SetActive(bActive);
    }
}

void PoolExtensionMethods::ADestroy(Object* GO) {
    if (GO && !AssetLoader::ReleaseInstance(*GO)) {
        Object::Destroy(GO);
    }
}

}  // namespace Larkspur
