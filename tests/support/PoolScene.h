#pragma once

#include "engine/render/Camera.h"
#include "foundation/pool/PoolObject.h"
#include "foundation/pool/TheObjectPool.h"

#include <string>
#include <vector>

// The least that a scene needs for its object pools.
namespace Larkspur::PoolScene {

// At the origin, looking along +z.
inline Engine::Camera& AddMainCamera() {
    Engine::Object& Holder = Engine::Object::Create("Camera");
    Holder.SetTag(Engine::Camera::MainTag);
    return Holder.AddComponent<Engine::Camera>();
}

inline TheObjectPool& AddManager(const std::vector<Pool>& Pools) {
    if (!Engine::Camera::Main()) {
        AddMainCamera();
    }
    const Engine::Template Manager("Pools",
                                   [&](Engine::Object& Root) { Root.AddComponent<TheObjectPool>().Pools = Pools; });
    Engine::Object::Instantiate(Manager);
    return TheObjectPool::I();
}

}  // namespace Larkspur::PoolScene
