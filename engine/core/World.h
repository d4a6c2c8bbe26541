#pragma once

#include "engine/core/HookList.h"
#include "engine/core/Object.h"
#include "engine/core/Service.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// The engine's own bookkeeping of objects: who exists, whose hooks are due, who is to be destroyed.
class World final : public Service {
public:
    static World& Get() { return Services::Get<World>(); }

    Object& Adopt(std::unique_ptr<Object> Created);
    // In creation order; destroyed ones are listed until the end of the frame.
    const std::vector<std::unique_ptr<Object>>& GetObjects() const { return m_Objects; }

    // Runs a scene or template builder, then the creation hooks of the behaviours it added.
    void Build(const std::function<void()>& Builder);
    void Introduce(Behaviour& Added);
    // Puts a behaviour that has just been enabled in line for Start or for its per-frame hooks.
    void Schedule(Behaviour& Enabled);

    void RunStarts() {
        if (!m_Starting.empty()) {
            StartWaiting();
        }
    }
    void RunFixedUpdate() { m_FixedUpdate.Run(); }
    void RunUpdate() { m_Update.Run(); }
    void RunLateUpdate() { m_LateUpdate.Run(); }
    void SendFocus(bool bFocused);
    void SendPause(bool bPaused);

    void DestroyLater(Object& Target) { m_Doomed.emplace_back(&Target); }
    void DestroyNow(const std::vector<Object*>& Roots);
    void DestroyDoomed() {
        if (!m_Doomed.empty()) {
            DestroyEachDoomed();
        }
    }
    void DestroyScene(bool bAlsoKeptObjects);
    void FreeDestroyed() {
        if (std::exchange(m_bHasDestroyed, false)) {
            FreeEachDestroyed();
        }
    }

private:
    void StartWaiting();
    void DestroyEachDoomed();
    void FreeEachDestroyed();
    void SendToActive(void (Behaviour::*Hook)(bool), bool bValue);
    static void MarkDying(Object& Root, std::vector<Object*>& Dying);
    void Bury(Object& Dead);

    std::vector<std::unique_ptr<Object>> m_Objects;
    std::vector<Ref<Object>> m_Doomed;
    std::vector<Ref<Behaviour>> m_Held;
    // With the serial taken when it was put in line, so that ordering the line reads no behaviour.
    struct FStarting {
        std::uint64_t Serial;
        Ref<Behaviour> Waiting;
    };
    std::vector<FStarting> m_Starting;
    HookList<EHook::FixedUpdate> m_FixedUpdate;
    HookList<EHook::Update> m_Update;
    HookList<EHook::LateUpdate> m_LateUpdate;
    std::uint64_t m_LastSerial = 0;
    int m_BuildDepth = 0;
    bool m_bHasDestroyed = false;
};

}  // namespace Engine
