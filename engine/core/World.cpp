#include "engine/core/World.h"

#include "engine/core/Behaviour.h"

#include <algorithm>
#include <ranges>

namespace Engine {

Object& World::Adopt(std::unique_ptr<Object> Created) {
    return *m_Objects.emplace_back(std::move(Created));
}

void World::Build(const std::function<void()>& Builder) {
    ++m_BuildDepth;
    try {
        Builder();
    } catch (...) {
        // A routine or task survives the error, and what is made afterwards must still wake.
        --m_BuildDepth;
        throw;
    }
    if (--m_BuildDepth > 0) {
        return;
    }
    for (Behaviour* Each : std::exchange(m_Held, {})) {
        if (Each) {
            Each->m_bHeld = false;
            Each->Refresh();
        }
    }
}

void World::Introduce(Behaviour& Added) {
    Added.m_Serial = ++m_LastSerial;
    Added.m_bHeld = m_BuildDepth > 0;
    if (Added.m_bHeld) {
        m_Held.emplace_back(&Added);
    }
    Added.Refresh();
}

void World::Schedule(Behaviour& Enabled) {
    if (!Enabled.m_bStarted) {
        m_Starting.push_back({Enabled.m_Serial, &Enabled});
        return;
    }
    m_FixedUpdate.Add(Enabled);
    m_Update.Add(Enabled);
    m_LateUpdate.Add(Enabled);
}

// In rounds, as behaviours made by a Start start in the same pass; and in place, so the list keeps its capacity.
// A round is mostly in creation order already, as behaviours are mostly enabled as they are made.
void World::StartWaiting() {
    for (std::size_t Next = 0; Next < m_Starting.size();) {
        const auto Round = std::ranges::subrange(m_Starting.begin() + Next, m_Starting.end());
        if (!std::ranges::is_sorted(Round, {}, &FStarting::Serial)) {
            std::ranges::sort(Round, {}, &FStarting::Serial);
        }
        for (const std::size_t RoundEnd = m_Starting.size(); Next < RoundEnd; ++Next) {
            if (Behaviour* Each = m_Starting[Next].Waiting; Each && Each->m_bLive && !Each->m_bStarted) {
                Each->m_bStarted = true;
                Schedule(*Each);
                Each->Start();
            }
        }
    }
    m_Starting.clear();
}

void World::SendFocus(bool bFocused) {
    SendToActive(&Behaviour::OnApplicationFocus, bFocused);
}

void World::SendPause(bool bPaused) {
    SendToActive(&Behaviour::OnApplicationPause, bPaused);
}

void World::SendToActive(void (Behaviour::*Hook)(bool), bool bValue) {
    std::vector<Behaviour*> Receivers;
    for (const auto& Each : m_Objects) {
        Receivers.insert(Receivers.end(), Each->m_Behaviours.begin(), Each->m_Behaviours.end());
    }
    std::ranges::sort(Receivers, {}, &Behaviour::m_Serial);
    for (Behaviour* Each : Receivers) {
        if (Each->m_bAwake && Each->GetObject().IsActiveInHierarchy()) {
            (Each->*Hook)(bValue);
        }
    }
}

// Every OnDisable runs, then every OnDestroy, and only then do references read as null.
void World::DestroyNow(const std::vector<Object*>& Roots) {
    std::vector<Object*> Dying;
    for (Object* Root : Roots) {
        MarkDying(*Root, Dying);
    }
    std::vector<Behaviour*> Behaviours;
    for (Object* Each : Dying) {
        Each->m_bActiveInHierarchy = false;
        Behaviours.insert(Behaviours.end(), Each->m_Behaviours.begin(), Each->m_Behaviours.end());
    }
    for (Behaviour* Each : Behaviours) {
        Each->StopAllRoutines();
        Each->Refresh();
    }
    for (Behaviour* Each : Behaviours) {
        if (Each->m_bAwake) {
            Each->OnDestroy();
        }
    }
    for (Object* Each : Dying) {
        Bury(*Each);
    }
}

void World::MarkDying(Object& Root, std::vector<Object*>& Dying) {
    if (std::exchange(Root.m_bDying, true)) {
        return;
    }
    Dying.push_back(&Root);
    for (Transform* Child : Root.GetTransform().GetChildren()) {
        MarkDying(Child->GetObject(), Dying);
    }
}

void World::Bury(Object& Dead) {
    // A destruction hook may have given it new children.
    std::vector<Object*> Latecomers;
    for (Transform* Child : Dead.GetTransform().GetChildren()) {
        if (!Child->GetObject().m_bDying) {
            Latecomers.push_back(&Child->GetObject());
        }
    }
    DestroyNow(Latecomers);

    if (const Object* Parent = Dead.GetParent(); Parent && !Parent->m_bDying) {
        Dead.GetTransform().Link(nullptr);
    }
    for (const auto& Each : Dead.m_Components) {
        Each->Expire();
    }
    Dead.Expire();
    m_bHasDestroyed = true;
}

void World::DestroyEachDoomed() {
    while (!m_Doomed.empty()) {
        for (Object* Each : std::exchange(m_Doomed, {})) {
            Object::DestroyImmediate(Each);
        }
    }
}

void World::DestroyScene(bool bAlsoKeptObjects) {
    // Repeats because a destruction hook may create objects.
    for (std::vector<Object*> Roots;; Roots.clear()) {
        for (const auto& Each : m_Objects) {
            if (!Each->m_bDying && !Each->GetParent() && (bAlsoKeptObjects || !Each->m_bKeptOnLoad)) {
                Roots.push_back(Each.get());
            }
        }
        if (Roots.empty()) {
            break;
        }
        DestroyNow(Roots);
    }
    FreeDestroyed();
}

void World::FreeEachDestroyed() {
    m_FixedUpdate.ForgetDestroyed();
    m_Update.ForgetDestroyed();
    m_LateUpdate.ForgetDestroyed();

    // Out of the list first, so that destructors find it in order.
    std::vector<std::unique_ptr<Object>> Dead;
    for (auto& Each : m_Objects) {
        if (!Each->IsAlive()) {
            Dead.push_back(std::move(Each));
        }
    }
    std::erase(m_Objects, nullptr);
}

}  // namespace Engine
