#pragma once

#include "engine/core/Behaviour.h"

#include <vector>

namespace Gorvane {

class Breakable;

// The arena's root: it knows where the props live and where heroes appear, and in Arcade it rebuilds broken props.
class Environment final : public Engine::Behaviour {
public:
    // The corners of the area in which a match is played.
    static constexpr Engine::Vec2 AreaMin{-70, -35};
    static constexpr Engine::Vec2 AreaMax{50, 47};

    Engine::Ref<Engine::Transform> BreakablesParent;
    // The children of these two are the spawn points of the bots and of the player.
    Engine::Ref<Engine::Transform> SpawnPointsParent;
    Engine::Ref<Engine::Transform> PlayerSpawnPointsParent;
    // The margin beyond the screen's edges within which a prop counts as seen.
    Engine::Vec2 CameraViewOffset{0};
    // Seconds of real time between two rebuild passes.
    float Delay = 5;
    std::vector<Engine::Ref<Breakable>> AllBreakables;
    // The props that wait to be revived, in the order they finished breaking.
    std::vector<Engine::Ref<Breakable>> ToReconstructList;

    // A random spawn point; the environment's own position when there is none.
    Engine::Vec3 GetPlayerPosition() const;
    Engine::Vec3 GetSpawnPoint() const;
    // A random point of the area.
    static Engine::Vec3 GetRandomPos();

    // Follows, from the next frame on, the active props under BreakablesParent.
    Engine::Routine SubscribeToBreakEvents();
    void OnStartGame();
    void OnBreakCompleteEvent(Breakable& BreakableObj);

private:
    Engine::Vec3 PickPoint(const Engine::Transform* Parent) const;
    Engine::Routine Rebuild();
    void ReviveUnseen();

    Engine::RoutineHandle m_Rebuild;
};

}  // namespace Gorvane
