#pragma once

#include "match/arena/Breakable.h"

namespace Engine {
class PathTween;
}

namespace Gorvane {

// A prop that follows a path until it breaks.
class Movable final : public Breakable {
public:
    // May be null.
    Engine::Ref<Engine::PathTween> PathComponent;

    void BeginPlay() override;
    void OnBreakEvent(int InitialHP) override;
    void HandleRevive() override;

private:
    void StartMoving();
};

}  // namespace Gorvane
