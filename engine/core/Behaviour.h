#pragma once

#include "engine/core/Component.h"
#include "engine/core/HookList.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"

#include <cstdint>

namespace Engine {

class Collider2D;
struct Collision2D;

// A component that the engine drives through hooks. Within a phase, behaviours run in creation order.
class Behaviour : public Component {
public:
    bool IsEnabled() const { return m_bEnabled; }
    // Runs OnEnable or OnDisable before it returns. Routines go on while a behaviour is disabled.
    void SetEnabled(bool bEnabled);
    // True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return m_bLive; }

    // Runs the routine up to its first wait. It ends early, at a wait, when it is stopped or when this object is
    // deactivated or destroyed. An inactive object refuses it with an error log.
    RoutineHandle StartRoutine(Routine Body);
    void StopAllRoutines() {
        ++m_RoutineGeneration;
        Strand::NoteStops();
    }

    // Runs the task up to its first wait; it is cancelled when this object is destroyed.
    void StartTask(Task<> Body) { std::move(Body).Forget(GetObject().GetDestroyToken()); }

private:
    friend class ContactDispatcher;
    template <EHook>
    friend class HookList;
    friend class Object;
    friend class Strand;
    friend class World;

    // Subclasses override the hooks as protected members. They are private here because there is no base
    // behaviour to call: the per-frame defaults only take the behaviour off that phase's list.

    // Once, when the object is first active in the hierarchy, enabled or not.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, before the first frame hook; never inside the call that made or enabled the behaviour.
    virtual void Start() {}
    virtual void FixedUpdate() { m_UnusedHooks |= FixedUpdateBit; }
    virtual void Update() { m_UnusedHooks |= UpdateBit; }
    virtual void LateUpdate() { m_UnusedHooks |= LateUpdateBit; }
    virtual void OnDisable() {}
    // Only after an Awake. Everything destroyed along with this object can still be reached from here.
    virtual void OnDestroy() {}

    // These reach every awake behaviour of an active object, enabled or not.
    virtual void OnApplicationFocus(bool /*bFocused*/) {}
    virtual void OnApplicationPause(bool /*bPaused*/) {}
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    // The two stays' defaults are out of line, as seen inline they have each delivery test the listener for them,
    // though a listener that keeps them is told once.
    virtual void OnCollisionStay2D(const Collision2D&);
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D& /*Other*/) {}
    virtual void OnTriggerStay2D(Collider2D& Other);
    virtual void OnTriggerExit2D(Collider2D& /*Other*/) {}

    static constexpr std::uint8_t FixedUpdateBit = 1;
    static constexpr std::uint8_t UpdateBit = 2;
    static constexpr std::uint8_t LateUpdateBit = 4;
    static constexpr std::uint8_t CollisionStayBit = 8;
    static constexpr std::uint8_t TriggerStayBit = 16;

    void ForgetStayHook(std::uint8_t StayBit) {
        m_UnusedHooks |= StayBit;
        GetObject().m_bStayListenersStale = true;
    }
    // Runs whichever of Awake, OnEnable and OnDisable the current state calls for.
    void Refresh();

    std::uint64_t m_Serial = 0;
    std::uint32_t m_RoutineGeneration = 0;
    std::uint8_t m_UnusedHooks = 0;
    std::uint8_t m_ListedHooks = 0;
    bool m_bEnabled = true;
    bool m_bHeld = false;  // its builder is still running
    bool m_bAwake = false;
    bool m_bLive = false;
    bool m_bStarted = false;
};

}  // namespace Engine
