/*
 * Moves an agent over a walkable grid in simulated time and checks where it is and how fast it
 * goes. The fixture puts a graph of 40 by 40 units and an agent with a top speed of 5 into a fresh
 * harness for each test. Tests set a destination, let time pass, and compare positions, so most
 * expected values are speed times seconds.
 */
#include "engine/nav/NavAgent.h"

#include "engine/core/Time.h"
#include "engine/nav/NavGraph.h"
#include "engine/testing/Harness.h"
#include "tests/support/VectorMatchers.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

struct NavAgentTest : testing::Test, Harness {
    NavGraph& Graph = Object::Create("Graph").AddComponent<NavGraph>(NavGrid(Vec2(-20), Vec2(20), 1));
    NavAgent& Agent = Object::Create("Agent").AddComponent<NavAgent>();

    NavAgentTest() { Agent.MaxSpeed = 5; }

    Vec3 Position() const { return Agent.GetTransform().GetPosition(); }
};

TEST_F(NavAgentTest, WalksAtTopSpeedAndStopsShortByItsStoppingDistance) {
    Agent.GetTransform().SetPosition({0, 0, -2});
    Agent.StoppingDistance = 2.5f;
    Agent.SetDestination({6, 8, 0});
    Advance(1);
    // The goal is 10 away in the direction (0.6, 0.8), so one second at speed 5 covers (3, 4). The
    // agent keeps its own depth of -2.
    EXPECT_THAT(Position(), IsNear({3, 4, -2}));
    EXPECT_THAT(Agent.GetVelocity(), IsNear({3, 4, 0}));

    Advance(1);
    // It halts 2.5 before the goal, which is 7.5 along the way: 0.75 of (6, 8) is (4.5, 6).
    EXPECT_THAT(Position(), IsNear({4.5f, 6, -2}));
    EXPECT_EQ(Agent.GetVelocity(), Vec3(0));
}

TEST_F(NavAgentTest, GoesRoundAWallAlsoWhenPlacedBehindItOnTheWay) {
    Graph.GetGrid().Block({2, -6}, {4, 6});
    Agent.GetTransform().SetPosition({15, 0, 0});
    Agent.SetDestination({8, 0, 0});
    Step(2);
    // The first route started to the right of the goal. From here the wall between x 2 and 4 is in
    // the way, so the old route is of no use and a new one has to be found.
    Agent.GetTransform().SetPosition({0, 0, 0});
    for (int Frame = 0; Frame < 240; ++Frame) {
        Step();
        ASSERT_TRUE(Graph.GetGrid().IsWalkable(Graph.GetGrid().CellAt(Position())));
        ASSERT_LT(glm::length(Agent.GetVelocity()), 5.01f);
    }
    EXPECT_THAT(Position(), IsNear({8, 0, 0}));
}

TEST_F(NavAgentTest, StaysOnTheGraphAndWalksFreelyWithoutOne) {
    // The point is pulled to the grid's edge at x 20 and to depth 0, while y is inside and stays.
    EXPECT_THAT(NavGraph::GetNearest({30, 1, 7}), IsNear({20, 1, 0}, 0.01f));
    Agent.SetDestination({30, 0, 0});
    Advance(6);
    EXPECT_THAT(Position(), IsNear({20, 0, 0}, 0.01f));

    Graph.SetEnabled(false);
    EXPECT_EQ(NavGraph::GetNearest({30, 1, 7}), Vec3(30, 1, 7));
    Agent.SetDestination({25, 0, 0});
    Advance(2);
    EXPECT_THAT(Position(), IsNear({25, 0, 0}));
}

TEST_F(NavAgentTest, TurnsToANewDestinationAfterTheIntervalOrAtOnceWhenIdle) {
    Agent.RepathInterval = 1;
    Agent.SetDestination({10, 0, 0});
    Step();
    Agent.SetDestination({4, 0, 0});
    // At speed 5 the agent has passed x 4.5 by now, beyond the new goal at 4, so it is still on
    // the old route. After the interval it turns back.
    Advance(0.9);
    EXPECT_GT(Position().x, 4.5f);
    Advance(0.5);
    EXPECT_THAT(Position(), IsNear({4, 0, 0}));

    // It has arrived and is idle, so the very next step heads for the new goal despite the
    // interval of one second.
    Agent.SetDestination({4, 9, 0});
    Step();
    EXPECT_THAT(Agent.GetVelocity(), IsNear({0, 5, 0}));
}

TEST_F(NavAgentTest, APauseHoldsItAndSwitchingOffEndsTheTrip) {
    Agent.SetDestination({10, 0, 0});
    Advance(1);
    Time::SetTimeScale(0);
    Advance(1);
    EXPECT_THAT(Position(), IsNear({5, 0, 0}));

    Time::SetTimeScale(1);
    Agent.SetEnabled(false);
    EXPECT_EQ(Agent.GetVelocity(), Vec3(0));
    Agent.SetEnabled(true);
    // The trip was dropped on switching off, so the agent stays at 5 instead of going on to 10.
    Advance(1);
    EXPECT_THAT(Position(), IsNear({5, 0, 0}));
}

}  // namespace
}  // namespace Engine
