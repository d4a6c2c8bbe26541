/*
 * Tests the generated arenas: the city environments that Content::BuildCity makes on its own, and
 * the arena a booted match plays in. The parameterised suite builds one city per value and steps
 * the engine before it asks physics anything. The fixture suite boots a game mode, steers the
 * player through the joystick and advances game time. Both use the same spawn point check, a
 * physics query for props around each point.
 */
#include "content/arenas/Arenas.h"

#include "engine/core/Random.h"
#include "engine/input/Joystick.h"
#include "engine/physics/Physics2D.h"
#include "match/GameLayers.h"
#include "match/arena/Breakable.h"
#include "match/arena/Environment.h"
#include "match/arena/LifeTimer.h"
#include "match/hero/Hero.h"
#include "match/hero/PlayerController.h"
#include "tests/support/GameFixture.h"

#include <algorithm>

namespace Gorvane {
namespace {

using namespace Engine;
using Content::ECity;

// Wide enough for a hero that starts a few levels up.
constexpr float SpawnClearance = 1.2f;

// A blocked point ends this call at once, because ASSERT_TRUE returns from the helper, but the
// calling test goes on.
void ExpectClearSpawnPoints(const Environment& Level) {
    for (const Transform* Parent : {Level.SpawnPointsParent.Get(), Level.PlayerSpawnPointsParent.Get()}) {
        for (const Transform* Point : Parent->GetChildren()) {
            const LayerMask Props = Layers::GetMask({GameLayers::Breakable});
            ASSERT_TRUE(Physics2D::OverlapCircle(Point->GetPosition(), SpawnClearance, Props).empty());
        }
    }
}

struct CityTest : testing::TestWithParam<ECity>, Harness {};

// Seeding twice with the same number gives the same first value. A single draw while the city is
// built or stepped would move the sequence on and change the second reading.
TEST_P(CityTest, DrawsNothingFromTheRunsRandom) {
    Random::Seed(5);
    const float First = Random::Value();
    Random::Seed(5);
    Content::BuildCity(GetParam());
    Step();
    EXPECT_EQ(Random::Value(), First);
}

TEST_P(CityTest, PropsKeepOffEachOtherAndTrafficOffTheSpawnPoints) {
    const Environment& Level = Content::BuildCity(GetParam());
    Step();
    const auto Props = Level.BreakablesParent->GetComponentsInChildren<Breakable>();
    EXPECT_GT(Props.size(), 300u);
    for (const Breakable* Prop : Props) {
        const Vec3 Size = Prop->InitialScale;
        // The radius is half the shorter side, so a prop of 2 by 1 is probed with 0.5. The one
        // expected hit is the prop itself; a second would be something standing in it.
        EXPECT_EQ(Physics2D::OverlapCircle(Prop->GetTransform().GetPosition(), std::min(Size.x, Size.y) / 2).size(), 1u)
            << Prop->GetName();
    }
    // Traffic moves, so the points are looked at again after each step rather than once.
    for (int Sample = 0; Sample < 100; ++Sample) {
        Step(1, 0.25);
        ExpectClearSpawnPoints(Level);
    }
}

INSTANTIATE_TEST_SUITE_P(, CityTest, testing::Values(ECity::Suburb, ECity::Downtown));

struct ArenasTest : GameFixture {
    static void Steer(Vec2 Direction) { Match().PlayerController->JInput->SetDirection(Normalized(Direction)); }

    // The way to the standing prop that is soonest reached and broken.
    static Vec2 WayToEasiest(const std::vector<Breakable*>& Props) {
        Vec2 Best(0);
        float BestSeconds = std::numeric_limits<float>::max();
        for (const Breakable* Prop : Props) {
            const Vec2 Way = Prop->GetTransform().GetPosition() - Player().GetTransform().GetPosition();
            // Walking time at 5 units a second plus time to break it. A prop 10 units away with 30
            // HP costs 2 + 3 = 5 seconds against an attack power of 10, and so beats one 5 units
            // away with 60 HP, which costs 7.
            const float Seconds = glm::length(Way) / 5 + Prop->LifeTimer->HPLeft / Player().GetAttackPower();
            // Broken props stay in the list and are passed over here; with none left standing the
            // result is the zero vector.
            if (Prop->LifeTimer->HPLeft > 0 && Seconds < BestSeconds) {
                Best = Way;
                BestSeconds = Seconds;
            }
        }
        return Best;
    }
};

TEST_F(ArenasTest, TheGeneratedGridLiesInsideTheWallsAndOffTheSpawnPoints) {
    Boot(EGameMode::ARENA);
    ExpectClearSpawnPoints(*Match().Environment);
    const auto Props = Match().GetComponentsInChildren<Breakable>();
    EXPECT_GT(Props.size(), 300u);
    for (const Breakable* Prop : Props) {
        const Vec2 Position = Prop->GetTransform().GetPosition();
        // Clamping leaves a point unchanged only if it is within both bounds, so one comparison
        // covers all four sides, edges included.
        EXPECT_EQ(glm::clamp(Position, Environment::AreaMin, Environment::AreaMax), Position);
    }
}

TEST_F(ArenasTest, TheWallsKeepThePlayerIn) {
    Boot(EGameMode::DESTROY);
    StartMatch();
    for (const auto& [Corner, Outwards] : {std::pair(Environment::AreaMin, -1.f), {Environment::AreaMax, 1.f}}) {
        // The start is inside the area, 1 unit from one wall and 3 from the other, so the diagonal
        // push meets the two walls at different moments.
        Player().GetTransform().SetPosition({Corner - Outwards * Vec2(1, 3), 0});
        Steer(Vec2(Outwards));
        Advance(3);
        const Vec2 Position = Player().GetTransform().GetPosition();
        EXPECT_EQ(glm::clamp(Position, Environment::AreaMin, Environment::AreaMax), Position);
    }
}

TEST_F(ArenasTest, ANewPlayerGrowsSeveralLevelsOnPropsAlone) {
    Boot(EGameMode::DESTROY);
    StartMatch();
    ClearTheField();
    // Collected once and read until the final count, so props must remain objects after they
    // break.
    const auto Props = Match().BreakablesParent->GetComponentsInChildren<Breakable>();
    // With the match clock stopped no halftime interrupts the minute.
    Match().StopAllRoutines();
    // 600 glances of 0.1 seconds make the minute, and the target is chosen anew at each one.
    for (int Glance = 0; Glance < 600; ++Glance) {
        Steer(WayToEasiest(Props));
        Advance(0.1);
    }
    const auto Broken =
        std::ranges::count_if(Props, [](const Breakable* Prop) { return Prop->LifeTimer->HPLeft <= 0; });
    EXPECT_GE(Player().GetGrowLevel(), 5);
    // More than a fifth, without integer division: of 400 props, 80 broken are too few and 81 are
    // enough.
    EXPECT_GT(Broken * 5, std::ssize(Props));
}

}  // namespace
}  // namespace Gorvane
