#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/RunStatic.h"
#include "foundation/core/TypeName.h"

namespace Larkspur {

// Base of the scene singletons; T is the deriving class.
template <class T>
class AManager : public Engine::Behaviour {
public:
    // Raised at the end of each manager's initialisation.
    static inline Engine::RunStatic<Engine::Event<>> EventInitComplete;

    // The live manager, made on a new object when there is none. Init must not call it for its own type.
    static T& I() {
        if (!Instance) {
            Create();
        }
        return *Instance;
    }

    static bool Exist() { return Instance != nullptr; }

    // The live manager or null; never makes one.
    static T* Find() { return Instance; }

    static void Destroy(bool bImmediate) {
        if (Instance) {
            (bImmediate ? Engine::Object::DestroyImmediate : Engine::Object::Destroy)(&Instance->GetObject());
        }
        Instance = nullptr;
    }

    virtual void StartUp() {}

protected:
    // Whether the manager's object survives scene loads.
    virtual bool DontDOnLoad() const { return false; }
    virtual void Init() {}

    void Awake() override {
        if (!Instance) {
            if (!bInitialized) {
                InternalInit();
            }
            Instance = static_cast<T*>(this);
        } else if (Instance != this) {
            Engine::Object::Destroy(&GetObject());
            Engine::Log::Error("Two singletons at a time!", &Instance->GetObject());
        }
    }

    static void Create() {
        Engine::Object& Holder = Engine::Object::Create(UnqualifiedTypeName(typeid(T)));
        T& Created = Holder.AddComponent<T>();
        // Inside a scene or template builder its Awake has yet to run.
        if (!Created.bInitialized) {
            Created.InternalInit();
        }
        Instance = &Created;
    }

    void InternalInit() {
        if (DontDOnLoad()) {
            GetObject().DontDestroyOnLoad();
        }
        Init();
        bInitialized = true;
        EventInitComplete->Raise();
    }

    static inline Engine::Ref<T> Instance;
    bool bInitialized = false;
};

}  // namespace Larkspur
