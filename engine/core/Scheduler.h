#pragma once

#include "engine/core/Service.h"
#include "engine/core/StrandLine.h"

#include <memory>

namespace Engine {

// Keeps the waiting routines and tasks and resumes them, in the order they were started.
class Scheduler final : public Service {
public:
    static Scheduler& Get() { return Services::Get<Scheduler>(); }

    void StartRoutine(const std::shared_ptr<Strand>& Started) { m_Routines.Start(Started); }
    void StartTask(const std::shared_ptr<Strand>& Started) { m_Tasks.Start(Started); }
    void RunRoutines() { m_Routines.RunDue(); }
    void RunTasks() { m_Tasks.RunDue(); }
    // Ends whatever still waits.
    void Clear() {
        m_Routines.Clear();
        m_Tasks.Clear();
    }

private:
    StrandLine m_Routines;
    StrandLine m_Tasks;
};

}  // namespace Engine
