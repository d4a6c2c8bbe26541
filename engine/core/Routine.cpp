/*
 * Locks the weak pointer on each call, so a freed strand reads as ended.
 */
#include "engine/core/Routine.h"

namespace Engine {

bool RoutineHandle::IsRunning() const {
    const auto Started = m_Strand.lock();
    return Started && !Started->IsOver();
}

void RoutineHandle::Stop() {
    if (const auto Started = m_Strand.lock()) {
        Started->Stop();
    }
}

}  // namespace Engine
