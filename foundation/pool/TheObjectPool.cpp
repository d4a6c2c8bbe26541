#include "foundation/pool/TheObjectPool.h"

#include "engine/render/Camera.h"
#include "foundation/pool/GOPool.h"
#include "foundation/pool/PoolObject.h"
#include "foundation/util/ExtensionMethods.h"

#include <fmt/format.h>

#include <algorithm>

namespace Larkspur {

using namespace Engine;

namespace {

// A template is a recipe, so the only way to know is to build one, where it cannot wake.
bool HasPoolObject(const Template& Prefab) {
    if (!Prefab) {
        return false;
    }
    Object& Bench = Object::Create("PoolProbe");
    Bench.SetActive(false);
    const bool bFound = Object::Instantiate(Prefab, &Bench.GetTransform()).GetComponent<PoolObject>() != nullptr;
    Object::DestroyImmediate(&Bench);
    return bFound;
}

Pool Describe(const Template& Prefab, int Amount, Pool::ResizePolicy Resize) {
    return {Prefab.GetName(), {Prefab}, Amount, Resize};
}

}  // namespace

TheObjectPool::TheObjectPool() = default;
TheObjectPool::~TheObjectPool() = default;

Object* TheObjectPool::Get(std::string_view Tag, bool bSetPosAndRot) {
    return Get(Tag, Vec3(0), NoRotation, bSetPosAndRot);
}

Object* TheObjectPool::Get(std::string_view Tag, const Vec3& Position, const Quat& Rotation, bool bSetPosAndRot) {
    GOPool* Found = Exist() && !Tag.empty() ? Instance->FindPoolOrReport(Tag) : nullptr;
    return Found ? Found->Get(Position, Rotation, bSetPosAndRot) : nullptr;
}

Object* TheObjectPool::PlayVFX(std::string_view StrID, const Vec3& Pos, const Quat& Rot) {
    const bool bVisible = Exist() && Instance->Cam && ExtensionMethods::IsOnScreen(Instance->Cam, Pos);
    return bVisible ? Get(StrID, Pos, Rot) : nullptr;
}

void TheObjectPool::PutBack(PoolObject* PObject) {
    if (!Exist()) {
        Log::Error("[ERROR] Trying to Put Back object to Pool -> But there is no TheObjectPool exists.");
    } else if (!PObject || !PObject->IsAlive()) {
        Log::Error("[ERROR] Trying to return NULL Object to the pool!");
    } else if (GOPool* Found = Instance->FindPoolOrReport(PObject->PoolTag)) {
        Found->SetBack(*PObject);
    }
}

void TheObjectPool::SetActive(std::string_view Tag, PoolObject* PObject, bool bActive) {
    if (PObject && Has(Tag)) {
        Instance->FindPool(Tag)->SetActive(*PObject, bActive);
    }
}

bool TheObjectPool::Has(std::string_view Tag) {
    return Exist() && !Tag.empty() && Instance->FindPool(Tag);
}

Object* TheObjectPool::GetSceneObject(std::string_view Tag) {
    if (!Exist() || Tag.empty()) {
        return nullptr;
    }
    const auto Found = Instance->SceneObjDic.find(Tag);
    return Found == Instance->SceneObjDic.end() ? nullptr : Found->second.Get();
}

MaterialPtr TheObjectPool::GetMaterial(int Index) {
    return Exist() ? ExtensionMethods::GetSafe(Instance->Materials, Index) : nullptr;
}

Transform* TheObjectPool::GetTransform() {
    return Exist() ? &Instance->GetObject().GetTransform() : nullptr;
}

void TheObjectPool::InitSinglePool(const Pool& PObject) {
    if (PObject.Prefabs.empty() || !HasPoolObject(PObject.Prefabs.front())) {
        Log::Error("[ERROR] Missing PoolObject component! " + PObject.Tag);
    } else if (!FindPool(PObject.Tag)) {
        PoolDict.emplace(PObject.Tag, std::make_unique<GOPool>(PObject.Tag, PObject.Prefabs, PObject.Size,
                                                               PObject.Resize, GetObject().GetTransform()));
    }
}

void TheObjectPool::Add(const Template& PrefabToPool, int Amount, Pool::ResizePolicy ResizeToSet) {
    if (PrefabToPool && std::ranges::find(Pools, PrefabToPool.GetName(), &Pool::Tag) == Pools.end()) {
        Pools.push_back(Describe(PrefabToPool, Amount, ResizeToSet));
    }
}

void TheObjectPool::RuntimeAdd(const Template& PrefabToPool, int Amount, Pool::ResizePolicy ResizeToSet) {
    if (PrefabToPool) {
        InitSinglePool(Describe(PrefabToPool, Amount, ResizeToSet));
    }
}

void TheObjectPool::Init() {
    for (Object* Each : SceneObjects) {
        if (Each) {
            SceneObjDic.emplace(Each->GetName(), Each);
        }
    }
    for (const Pool& Each : Pools) {
        InitSinglePool(Each);
    }
    Cam = Camera::Main();
    if (!Cam) {
        Log::Error("Unable to find main Camera on the scene!", &GetObject());
    }
}

GOPool* TheObjectPool::FindPool(std::string_view Tag) const {
    const auto Found = PoolDict.find(Tag);
    return Found == PoolDict.end() ? nullptr : Found->second.get();
}

GOPool* TheObjectPool::FindPoolOrReport(std::string_view Tag) const {
    GOPool* Found = FindPool(Tag);
    if (!Found) {
        Log::Error(fmt::format("{} [ERROR] Unable to Find Pool with TAG: {}", GetName(), Tag));
    }
    return Found;
}

}  // namespace Larkspur
