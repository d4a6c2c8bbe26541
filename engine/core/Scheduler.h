#pragma once

#include "engine/core/Service.h"
#include "engine/core/Strand.h"

#include <memory>
#include <vector>

namespace Engine {

// Keeps the waiting routines and tasks and resumes them, in the order they were started.
class Scheduler final : public Service {
public:
    static Scheduler& Get() { return Services::Get<Scheduler>(); }

    void StartRoutine(const std::shared_ptr<Strand>& Started) { Start(Started, m_Routines); }
    void StartTask(const std::shared_ptr<Strand>& Started) { Start(Started, m_Tasks); }
    void RunRoutines() { RunDue(m_Routines); }
    void RunTasks() { RunDue(m_Tasks); }
    // Ends whatever still waits.
    void Clear();

private:
    using FStrands = std::vector<std::shared_ptr<Strand>>;

    static void Start(const std::shared_ptr<Strand>& Started, FStrands& Waiting);
    static void RunDue(FStrands& Waiting);

    FStrands m_Routines;
    FStrands m_Tasks;
};

}  // namespace Engine
