#include "engine/core/Scheduler.h"

namespace Engine {

void Scheduler::Clear() {
    std::exchange(m_Routines, {});
    std::exchange(m_Tasks, {});
}

void Scheduler::Start(const std::shared_ptr<Strand>& Started, FStrands& Waiting) {
    if (!Started->IsOver()) {
        Started->Run();
    }
    if (!Started->IsOver()) {
        Waiting.push_back(Started);
    }
}

// By index: a strand may start others. The slots between Kept and Index are empty.
void Scheduler::RunDue(FStrands& Waiting) {
    std::size_t Kept = 0;
    for (std::size_t Index = 0; Index < Waiting.size(); ++Index) {
        Strand& Each = *Waiting[Index];
        if (Each.IsOver()) {
            Waiting[Index] = nullptr;
            continue;
        }
        if (Each.IsDue()) {
            Each.Run();
        }
        if (Kept != Index) {
            Waiting[Kept] = std::move(Waiting[Index]);
        }
        ++Kept;
    }
    Waiting.resize(Kept);
}

}  // namespace Engine
