#pragma once

#include "engine/core/Behaviour.h"

#include <optional>
#include <vector>

namespace Engine {

// Moves its object over the scene's navigation graph towards a destination, on game time, after every Update.
// SetEnabled switches it on and off; its position is its transform's. Without a graph it walks straight.
class NavAgent final : public Behaviour {
public:
    float MaxSpeed = 1;
    // The agent stops this far from the end of its path.
    float StoppingDistance = 0;
    // The size of what it carries; paths do not depend on it.
    float Radius = 0.5f;
    // The shortest time between two searches while the destination keeps changing.
    float RepathInterval = 0.25f;

    // Cheap enough to call every frame: it only notes the point.
    void SetDestination(const Vec3& Destination) { m_Destination = Destination; }
    // None until one is set, and again after the agent has been switched off.
    const std::optional<Vec3>& GetDestination() const { return m_Destination; }
    // Of the last frame that took time; zero while standing or switched off.
    Vec3 GetVelocity() const { return m_Velocity; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavAgents;

    void Advance(float DeltaTime);
    void UpdatePath(Vec2 Position);
    void Plan(Vec2 Position, Vec2 Goal);
    Vec2 Walk(Vec2 Position, float Distance);

    std::optional<Vec3> m_Destination;
    Vec3 m_Velocity{0};
    std::vector<Vec2> m_Path;  // the corners still to pass
    std::optional<Vec2> m_PathGoal;
    Vec2 m_LastPosition{0};
    double m_NextRepathTime = 0;
};

}  // namespace Engine
