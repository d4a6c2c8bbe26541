#pragma once

#include "match/arena/Breakable.h"

namespace Gorvane {

// A prop that is swallowed whole. It never completes a break, so it is never rebuilt.
class Eatable final : public Breakable {
public:
    // The model shrinks away in half of this time.
    float AnimationTime = 0.5f;
    // The eater.
    Engine::Ref<Engine::Transform> MoveToMe;
    // The seconds that MoveRoutine takes.
    float MoveToSpeed = 1;

    void OnBreakEvent(int InitialHP) override;
    // Sends the model to where the eater stands.
    void MoveRoutine();
};

}  // namespace Gorvane
