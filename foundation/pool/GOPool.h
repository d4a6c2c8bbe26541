#pragma once

#include "engine/core/Transform.h"
#include "foundation/pool/Pool.h"

#include <boost/circular_buffer.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Larkspur {

class PoolObject;

// The copies of one tag. Handing one out and taking it back allocates nothing.
class GOPool {
public:
    // Without templates, a size or a tag the pool holds nothing, for good.
    GOPool(std::string TagToSet, std::vector<Engine::Template> PrefabsToSet, int Size,
           Pool::ResizePolicy ResizePolicyToSet, Engine::Transform& ParentToSet);

    Engine::Object* Get(const Engine::Vec3& Position, const Engine::Quat& Rotation, bool bSetPosAndRot);
    // Nothing happens to a copy that is free already.
    void SetBack(const PoolObject& PObject);
    // Only for a copy that is handed out.
    void SetActive(const PoolObject& PObject, bool bActive);

    // How many copies lie under the pool's holder.
    int Count() const;
    bool HasAvailableObjects() const { return !AvailableObjects.empty(); }
    // Destroys every copy, free or handed out.
    void Clear();

private:
    void InitNewObject(int IDToSet);
    void MakeCopyAvailable();
    Engine::Object* GetAvailableObject(const Engine::Vec3& Position, const Engine::Quat& Rotation, bool bSetPosAndRot);
    void ReuseTheOldestObject();
    void ForceRemoveObjectFromUse(int Index);
    PoolObject* RemoveObjectFromUse(int PoolID);
    void ResizeObjectsInGameArray(int NewSize);
    void Enqueue(PoolObject& Copy);
    int GetSlotCount() const { return static_cast<int>(ObjectsInUse.size()); }
    bool HasSlot(int PoolID) const { return PoolID >= 0 && PoolID < GetSlotCount(); }
    PoolObject* FindInUse(int PoolID) const;

    std::vector<Engine::Template> Prefabs;
    std::string Tag;
    Pool::ResizePolicy Resize;
    std::size_t LastInstantiatedPrefabIndex = 0;
    boost::circular_buffer<Engine::Ref<PoolObject>> AvailableObjects;
    // Slot i holds the copy whose PoolID is i while it is handed out.
    std::vector<Engine::Ref<PoolObject>> ObjectsInUse;
    // The holder of the free copies.
    Engine::Ref<Engine::Transform> PoolTransformn;
    std::uint64_t m_HandOutCount = 0;
};

}  // namespace Larkspur
