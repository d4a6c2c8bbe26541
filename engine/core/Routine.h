#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/Waits.h"

#include <memory>

namespace Engine {

// A timed routine: a coroutine started with Behaviour::StartRoutine, or awaited by another routine or a task.
class [[nodiscard]] Routine : public Coroutine<Routine, void> {
public:
    using Coroutine::Coroutine;
};

// A started routine. Awaiting the handle waits until that routine has ended or been stopped.
class RoutineHandle final : public ConditionWait {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Strand> Started) : m_Strand(std::move(Started)) {}

    // False for an empty handle and however the routine ended, also when the engine stopped it.
    bool IsRunning() const;
    // Nothing after the routine's current wait runs; a routine that stops itself goes on to its next wait.
    void Stop();

private:
    bool IsMet() const override { return !IsRunning(); }

    std::weak_ptr<Strand> m_Strand;
};

}  // namespace Engine
