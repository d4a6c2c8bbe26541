#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace Engine {

// A part of an Object. A plain Component is passive state; a Behaviour also receives the engine's hooks.
// Components are made only by Object::AddComponent; their object is not known yet in the constructor.
class Component : public Referent {
public:
    Object& GetObject() const { return *m_Object; }
    Transform& GetTransform() const { return m_Object->GetTransform(); }
    const std::string& GetName() const { return m_Object->GetName(); }

    template <class T>
    T* GetComponent() const {
        return m_Object->GetComponent<T>();
    }
    template <class T>
    T* GetComponentInChildren(EInactive Inactive = EInactive::Skip) const {
        return m_Object->GetComponentInChildren<T>(Inactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(EInactive Inactive = EInactive::Skip) const {
        return m_Object->GetComponentsInChildren<T>(Inactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        return m_Object->GetComponentInParent<T>();
    }

private:
    friend class Object;
    friend class World;

    Object* m_Object = nullptr;
};

}  // namespace Engine
