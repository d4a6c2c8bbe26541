#pragma once

#include "engine/core/Ref.h"

#include <array>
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

    // Called in the phase given to the constructor. Out of line: seen inline, this empty body has the frame loop test
    // every service it ticks for it, though each of those has its own.
    virtual void Tick();

    std::optional<EFramePhase> m_Phase;
};

// The services of the current Runtime, by type.
class Services {
public:
    // The service registered as T; the first request makes a TDefault when none was provided.
    template <class T, class TDefault = T>
    static T& Get() {
        if (T* Found = s_Instance<T>) [[likely]] {
            return *Found;
        }
        return ProvideDefault<T, TDefault>();
    }

    template <class T>
    static T* Find() {
        return s_Instance<T>;
    }

    // Installs the implementation that Get<T> returns from now on.
    template <class T, class TImplementation>
    static TImplementation& Provide(std::unique_ptr<TImplementation> Implementation) {
        TImplementation& Result = *Implementation;
        s_Instance<T> = &Result;
        Install(std::unique_ptr<T>(std::move(Implementation)), &Forget<T>);
        return Result;
    }

private:
    friend class Runtime;

    // Out of line, so that an inlined Get is a load and a test.
    template <class T, class TDefault>
    [[gnu::noinline]] static T& ProvideDefault() {
        return Provide<T>(std::make_unique<TDefault>());
    }

    // Clears the registration of T if it is still Gone.
    template <class T>
    static void Forget(const Service& Gone) {
        if (s_Instance<T> == &Gone) {
            s_Instance<T> = nullptr;
        }
    }

    static void Install(std::unique_ptr<Service> Implementation, void (*Forget)(const Service&));
    static void DestroyAll();

    // Inline, as the frame loop runs it five times a frame and more.
    static void Tick(EFramePhase Phase) {
        // By index: a tick may create another service.
        const std::vector<Service*>& Due = s_Tickers[static_cast<std::size_t>(Phase)];
        for (std::size_t Index = 0; Index < Due.size(); ++Index) {
            Due[Index]->Tick();
        }
    }

    static constexpr std::size_t PhaseCount = static_cast<std::size_t>(EFramePhase::Camera) + 1;

    template <class T>
    static inline T* s_Instance = nullptr;
    // The services that tick, by phase, in the order of their creation.
    static inline std::array<std::vector<Service*>, PhaseCount> s_Tickers;
};

}  // namespace Engine
