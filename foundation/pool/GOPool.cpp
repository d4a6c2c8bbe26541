#include "foundation/pool/GOPool.h"

#include "engine/core/Log.h"
#include "foundation/pool/PoolObject.h"
#include "foundation/pool/TheObjectPool.h"

#include <fmt/format.h>

#include <tuple>

namespace Larkspur {

using namespace Engine;

namespace {

void Notify(const PoolObject& Copy, void (TheObjectPool::IPoolObject::*Hook)()) {
    if (auto* Listener = Copy.GetComponent<TheObjectPool::IPoolObject>()) {
        (Listener->*Hook)();
    }
}

}  // namespace

GOPool::GOPool(std::string TagToSet, std::vector<Template> PrefabsToSet, int Size, Pool::ResizePolicy ResizePolicyToSet,
               Transform& ParentToSet)
    : Prefabs(std::move(PrefabsToSet)), Tag(std::move(TagToSet)), Resize(ResizePolicyToSet) {
    if (Prefabs.empty() || Size <= 0 || Tag.empty()) {
        Resize = Pool::ResizePolicy::LIMIT;
        return;
    }
    PoolTransformn = &Object::Create(Tag, &ParentToSet).GetTransform();
    ResizeObjectsInGameArray(Size);
    for (int ID = 0; ID < Size; ++ID) {
        InitNewObject(ID);
    }
}

Object* GOPool::Get(const Vec3& Position, const Quat& Rotation, bool bSetPosAndRot) {
    while (HasAvailableObjects() && !AvailableObjects.front()) {
        AvailableObjects.pop_front();
    }
    if (!HasAvailableObjects()) {
        MakeCopyAvailable();
    }
    return GetAvailableObject(Position, Rotation, bSetPosAndRot);
}

void GOPool::SetBack(const PoolObject& PObject) {
    PoolObject* Copy = RemoveObjectFromUse(PObject.PoolID);
    if (!Copy) {
        return;
    }
    Notify(*Copy, &TheObjectPool::IPoolObject::PoolEndPlay);
    // Deactivated first, so that leaving an inactive parent does not wake it for a moment.
    Enqueue(*Copy);
    if (Transform& Placement = Copy->GetTransform(); Placement.GetParent() != PoolTransformn) {
        Placement.SetParent(PoolTransformn, EKeep::Local);
    }
}

void GOPool::SetActive(const PoolObject& PObject, bool bActive) {
    if (const PoolObject* Copy = FindInUse(PObject.PoolID)) {
        Copy->GetObject().SetActive(bActive);
    }
}

int GOPool::Count() const {
    return PoolTransformn ? PoolTransformn->GetChildCount() : 0;
}

void GOPool::Clear() {
    const auto DestroyAll = [](const auto& Copies) {
        for (const PoolObject* Copy : Copies) {
            Object::Destroy(Copy ? &Copy->GetObject() : nullptr);
        }
    };
    DestroyAll(AvailableObjects);
    DestroyAll(ObjectsInUse);
}

void GOPool::InitNewObject(int IDToSet) {
    const std::size_t Index = LastInstantiatedPrefabIndex % Prefabs.size();
    LastInstantiatedPrefabIndex = Index + 1;
    if (!Prefabs[Index]) {
        Log::Error("[ERROR] Error while adding objects to the pool!");
        return;
    }
    auto* Copy = Object::Instantiate(Prefabs[Index]).GetComponent<PoolObject>();
    if (!Copy) {
        return;
    }
    Copy->Init(Tag, IDToSet);
    Copy->GetTransform().SetParent(PoolTransformn);
    Enqueue(*Copy);
}

void GOPool::MakeCopyAvailable() {
    if (Resize == Pool::ResizePolicy::REUSE) {
        ReuseTheOldestObject();
    } else if (Resize == Pool::ResizePolicy::GROW) {
        const int NewID = GetSlotCount();
        ResizeObjectsInGameArray(NewID + 1);
        InitNewObject(NewID);
    }
}

Object* GOPool::GetAvailableObject(const Vec3& Position, const Quat& Rotation, bool bSetPosAndRot) {
    if (!HasAvailableObjects()) {
        return nullptr;
    }
    PoolObject& Copy = *AvailableObjects.front();
    AvailableObjects.pop_front();
    ObjectsInUse[Copy.PoolID] = &Copy;
    Copy.m_HandOutSerial = ++m_HandOutCount;
    if (bSetPosAndRot) {
        Copy.GetTransform().SetPosition(Position);
        Copy.GetTransform().SetRotation(Rotation);
    }
    Copy.GetObject().SetActive(true);
    Notify(Copy, &TheObjectPool::IPoolObject::PoolBeginPlay);
    return &Copy.GetObject();
}

void GOPool::ReuseTheOldestObject() {
    const auto Age = [](const PoolObject& Copy) { return std::tie(Copy.ActivationTime, Copy.m_HandOutSerial); };
    const PoolObject* Oldest = nullptr;
    for (const PoolObject* Copy : ObjectsInUse) {
        if (Copy && (!Oldest || Age(*Copy) < Age(*Oldest))) {
            Oldest = Copy;
        }
    }
    ForceRemoveObjectFromUse(Oldest ? Oldest->PoolID : -1);
}

void GOPool::ForceRemoveObjectFromUse(int Index) {
    PoolObject* Copy = FindInUse(Index);
    if (!Copy) {
        Log::Error(fmt::format("[ERROR] RemoveObjectFromUse:( {} {}", Tag, Index));
        return;
    }
    ObjectsInUse[Index] = nullptr;
    Notify(*Copy, &TheObjectPool::IPoolObject::PoolEndPlay);
    Enqueue(*Copy);
}

PoolObject* GOPool::RemoveObjectFromUse(int PoolID) {
    if (!HasSlot(PoolID)) {
        Log::Error(fmt::format("[ERROR] ObjectsInUse Capacity is nit proper! PoolID: {} Capacity: {}", PoolID,
                               GetSlotCount()));
        return nullptr;
    }
    return std::exchange(ObjectsInUse[PoolID], nullptr);
}

void GOPool::ResizeObjectsInGameArray(int NewSize) {
    ObjectsInUse.resize(NewSize);
    AvailableObjects.set_capacity(NewSize);
}

void GOPool::Enqueue(PoolObject& Copy) {
    Copy.GetObject().SetActive(false);
    AvailableObjects.push_back(&Copy);
}

PoolObject* GOPool::FindInUse(int PoolID) const {
    return HasSlot(PoolID) ? ObjectsInUse[PoolID].Get() : nullptr;
}

}  // namespace Larkspur
