#include "engine/core/Behaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"

namespace Engine {

void Behaviour::SetEnabled(bool bEnabled) {
    if (std::exchange(m_bEnabled, bEnabled) != bEnabled) {
        Refresh();
    }
}

RoutineHandle Behaviour::StartRoutine(Routine Body) {
    if (!GetObject().IsActiveInHierarchy()) {
        Log::Error("A routine cannot start on the inactive object '" + GetName() + "'", &GetObject());
        return {};
    }
    const auto Handle = Body.Release();
    const auto Started = std::make_shared<Strand>(Handle, Handle.promise(), this, CancellationToken());
    Scheduler::Get().StartRoutine(Started);
    return RoutineHandle(Started);
}

void Behaviour::OnCollisionStay2D(const Collision2D&) {
    ForgetStayHook(CollisionStayBit);
}

void Behaviour::OnTriggerStay2D(Collider2D&) {
    ForgetStayHook(TriggerStayBit);
}

void Behaviour::Refresh() {
    if (m_bHeld) {
        return;
    }
    if (!m_bAwake && GetObject().IsActiveInHierarchy()) {
        m_bAwake = true;
        Awake();
    }
    const bool bLive = m_bAwake && m_bEnabled && GetObject().IsActiveInHierarchy();
    if (std::exchange(m_bLive, bLive) == bLive) {
        return;
    }
    if (bLive) {
        World::Get().Schedule(*this);
        OnEnable();
    } else {
        OnDisable();
    }
}

}  // namespace Engine
