#pragma once

#include "engine/core/Ref.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {

// Where in the frame a service ticks; Runtime::Step holds the whole order.
enum class EFramePhase {
    Input,       // first in the frame: finished loads, pointer events, answers of outside services
    Physics,     // every fixed step, after FixedUpdate
    Simulation,  // after Update, routines and tasks: path agents, animators
    Tweens,      // after LateUpdate
    Camera,      // after the tweens
};

// State that lives as long as one Runtime (the physics world, the tween list, an outside service).
// Services outlive every object and are destroyed in the reverse order of their creation.
class Service : public Referent {
protected:
    Service() = default;
    explicit Service(EFramePhase Phase) : m_Phase(Phase) {}

private:
    friend class Services;

    // Called in the phase given to the constructor.
    virtual void Tick() {}

    std::optional<EFramePhase> m_Phase;
};

// The services of the current Runtime, by type.
class Services {
public:
    // The service registered as T; the first request makes a TDefault when none was provided.
    template <class T, class TDefault = T>
    static T& Get() {
        if (T* Found = Find<T>()) [[likely]] {
            return *Found;
        }
        return Provide<T>(std::make_unique<TDefault>());
    }

    template <class T>
    static T* Find() {
        const std::size_t Index = SlotOf<T>();
        return Index < s_Slots.size() ? static_cast<T*>(s_Slots[Index]) : nullptr;
    }

    // Installs the implementation that Get<T> returns from now on.
    template <class T, class TImplementation>
    static TImplementation& Provide(std::unique_ptr<TImplementation> Implementation) {
        TImplementation& Result = *Implementation;
        Install(SlotOf<T>(), std::unique_ptr<T>(std::move(Implementation)));
        return Result;
    }

private:
    friend class Runtime;

    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t Slot = s_SlotCount++;
        return Slot;
    }

    static void Install(std::size_t Slot, std::unique_ptr<Service> Implementation);
    static void Tick(EFramePhase Phase);
    static void DestroyAll();

    static inline std::size_t s_SlotCount = 0;
    static inline std::vector<Service*> s_Slots;
};

}  // namespace Engine
