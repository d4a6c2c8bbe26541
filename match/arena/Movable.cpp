/*
 * Runs a prop along its path, pauses it at the break and starts it over after a revival.
 */
#include "match/arena/Movable.h"

#include "engine/tween/PathTween.h"

namespace Gorvane {

void Movable::BeginPlay() {
    Breakable::BeginPlay();
    StartMoving();
}

void Movable::OnBreakEvent(int InitialHP) {
    if (PathComponent) {
        PathComponent->Pause();
    }
    Breakable::OnBreakEvent(InitialHP);
}

void Movable::HandleRevive() {
    Breakable::HandleRevive();
    StartMoving();
}

void Movable::StartMoving() {
    if (PathComponent && !PathComponent->Waypoints.empty()) {
        // The prop stands on the first waypoint before the path restarts, wherever it broke.
        GetTransform().SetPosition(PathComponent->Waypoints.front());
        PathComponent->Restart();
    }
}

}  // namespace Gorvane
