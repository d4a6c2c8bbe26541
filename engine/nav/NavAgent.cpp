#include "engine/nav/NavAgent.h"

#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/nav/NavGraph.h"

#include <algorithm>

namespace Engine {
namespace {

// An agent found farther than this from where it last walked to has been placed by someone else.
constexpr float TeleportDistanceSqr = 1e-4f;

bool IsWayClear(Vec2 From, Vec2 To) {
    NavGraph* Graph = NavGraph::Active();
    return !Graph || Graph->GetGrid().IsLineClear(From, To);
}

}  // namespace

// Advances the agents that are switched on.
class NavAgents final : public Service {
public:
    NavAgents() : Service(EFramePhase::Simulation) {}

    std::vector<NavAgent*> Enabled;

private:
    void Tick() override {
        if (Time::DeltaTime() > 0) {
            for (NavAgent* Agent : Enabled) {
                Agent->Advance(Time::DeltaTime());
            }
        }
    }
};

void NavAgent::OnEnable() {
    Services::Get<NavAgents>().Enabled.push_back(this);
}

void NavAgent::OnDisable() {
    std::erase(Services::Get<NavAgents>().Enabled, this);
    m_Destination.reset();
    m_PathGoal.reset();
    m_Velocity = Vec3(0);
}

// The two steps of every agent's frame, taken inline into it.
inline void NavAgent::UpdatePath(Vec2 Position) {
    const Vec2 Goal = *m_Destination;
    if (!m_PathGoal || SqrLength(Position - m_LastPosition) > TeleportDistanceSqr) {
        Plan(Position, Goal);
        return;
    }
    // A straight way needs no search, so an agent that has run out of path need not wait for the interval.
    if (Goal != *m_PathGoal &&
        (Time::GameTime() >= m_NextRepathTime || (m_Path.empty() && IsWayClear(Position, Goal)))) {
        Plan(Position, Goal);
    }
}

inline Vec2 NavAgent::Walk(Vec2 Position, float Distance) {
    while (Distance > 0 && !m_Path.empty()) {
        const Vec2 Leg = m_Path.front() - Position;
        const float Length = glm::length(Leg);
        const float Allowed = Length - (m_Path.size() == 1 ? StoppingDistance : 0);
        if (Allowed > 0) {
            Position += Leg * (std::min(Distance, Allowed) / Length);
        }
        if (Distance >= Allowed) {
            m_Path.erase(m_Path.begin());
        }
        Distance -= Allowed;
    }
    return Position;
}

void NavAgent::Advance(float DeltaTime) {
    if (!m_Destination) {
        return;
    }
    const Vec3 Position = GetTransform().GetPosition();
    UpdatePath(Position);
    m_LastPosition = Walk(Position, MaxSpeed * DeltaTime);
    const Vec3 Reached(m_LastPosition, Position.z);
    m_Velocity = (Reached - Position) / DeltaTime;
    if (Reached != Position) {
        GetTransform().SetPosition(Reached);
    }
}

void NavAgent::Plan(Vec2 Position, Vec2 Goal) {
    if (NavGraph* Graph = NavGraph::Active()) {
        Graph->GetPathFinder().FindPath(Position, Goal, m_Path);
    } else {
        m_Path.assign(1, Goal);
    }
    m_PathGoal = Goal;
    m_NextRepathTime = Time::GameTime() + RepathInterval;
}

}  // namespace Engine
