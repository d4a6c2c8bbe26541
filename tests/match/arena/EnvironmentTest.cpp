/*
 * Follows broken props until the level stands them up again, and checks how a generator fills an
 * arena with props. The rebuild tests break a prop through a shared helper that first hands it to
 * the level, then let time pass and ask whether its object is active. Where the camera can see the
 * prop and which clock runs decide the result. The generator tests set a size and a step, generate
 * once or more and read the children of the parent they supplied.
 */
#include "match/arena/Environment.h"

#include "content/arenas/Arenas.h"
#include "content/props/Props.h"
#include "engine/render/Renderer.h"
#include "match/arena/ArenaGenerator.h"
#include "match/arena/Breakable.h"
#include "match/arena/LifeTimer.h"
#include "match/hero/Hero.h"
#include "tests/support/EmptyFieldFixture.h"
#include "tests/support/VectorMatchers.h"

namespace Gorvane {
namespace {

using namespace Engine;

struct RebuildTest : EmptyFieldFixture {
    // A prop that the level follows, broken to the end.
    Breakable& BreakPropAt(Vec2 Position, Content::EProp Kind = Content::EProp::Cone) {
        Environment& Level = *Match().Environment;
        Breakable& Prop = Content::PlaceProp(Kind, Position);
        Prop.LifeTimer->InitialHP = 1;
        // The prop itself serves as the parent, and it is set before the subscription starts. A
        // second call points the parent at a newer prop, yet the earlier one is still revived
        // later.
        Level.BreakablesParent = &Prop.GetTransform();
        Match().StartRoutine(Level.SubscribeToBreakEvents());
        Step(2);
        Prop.StartBreaking(Player(), {}, false);
        WaitFor("the break", [&] { return !IsStanding(Prop); });
        return Prop;
    }

    static bool IsStanding(const Breakable& Prop) { return Prop.GetObject().IsActiveSelf(); }
};

// The game is paused throughout the waits, so a revival here can come from real time only.
TEST_F(RebuildTest, ArcadeRevivesOnlyUnseenPropsEveryFiveRealSeconds) {
    StartOnEmptyField();
    const Breakable& Seen = BreakPropAt({0, 3});
    const Breakable& Unseen = BreakPropAt(OutOfSight);
    GameMode::PauseGame(true);
    ASSERT_TRUE(RunUntil([&] { return IsStanding(Unseen); }, 5.1));
    EXPECT_FALSE(IsStanding(Seen));

    // A revival has just happened, so the next is 5 seconds away: after 4.9 the moved prop still
    // lies broken, after 5.1 in all it stands.
    Put(Seen, OutOfSight);
    Advance(4.9);
    EXPECT_FALSE(IsStanding(Seen));
    Advance(0.2);
    EXPECT_TRUE(IsStanding(Seen));
}

TEST_F(RebuildTest, ARevivedPropStandsAsItWasBuilt) {
    struct FPart {
        Vec3 Position;
        Quat Rotation;
        Vec3 Scale;
    };
    const auto PartsOf = [](const Breakable& Prop) {
        std::vector<FPart> Parts;
        for (const Transform* Part : Prop.Pieces->GetTransform().GetChildren()) {
            Parts.push_back({Part->GetLocalPosition(), Part->GetLocalRotation(), Part->GetLocalScale()});
        }
        return Parts;
    };
    StartOnEmptyField();
    for (const Content::EProp Kind : {Content::EProp::Car, Content::EProp::Tower}) {
        SCOPED_TRACE(static_cast<int>(Kind));
        Breakable& Prop = Content::PlaceProp(Kind, OutOfSight);
        Step(2);
        const std::vector<FPart> Built = PartsOf(Prop);
        ASSERT_GE(Built.size(), 2u);
        // The intact prop has given its measurements and must not stay beside the broken one that
        // is moved to the same place.
        Object::DestroyImmediate(&Prop.GetObject());
        Breakable& Broken = BreakPropAt({0, 3}, Kind);
        // Breaking must have changed the parts, or the comparison after the revival would prove
        // nothing.
        EXPECT_TRUE(std::ranges::any_of(PartsOf(Broken), [](const FPart& Part) { return Part.Scale != Vec3(1); }));
        Put(Broken, OutOfSight);
        ASSERT_TRUE(RunUntil([&] { return IsStanding(Broken); }, 5.1));
        const std::vector<FPart> Revived = PartsOf(Broken);
        ASSERT_EQ(Revived.size(), Built.size());
        for (std::size_t Index = 0; Index < Built.size(); ++Index) {
            EXPECT_EQ(Revived[Index].Position, Built[Index].Position);
            EXPECT_EQ(Revived[Index].Scale, Built[Index].Scale);
            // A quaternion and its negative are the same rotation, so the absolute dot product is
            // compared with 1.
            EXPECT_NEAR(std::abs(glm::dot(Revived[Index].Rotation, Built[Index].Rotation)), 1, 1e-6f);
        }
    }
}

TEST_F(RebuildTest, ADestroyedPropLeavesTheList) {
    StartOnEmptyField();
    Advance(5.1, 0.1);
    Object::DestroyImmediate(&BreakPropAt({0, 3}).GetObject());
    Advance(5.1, 0.1);
    EXPECT_TRUE(Match().Environment->ToReconstructList.empty());
}

TEST_F(RebuildTest, OtherModesNeverRevive) {
    StartOnEmptyField(EGameMode::ARENA);
    const Breakable& Unseen = BreakPropAt(OutOfSight);
    // Eleven seconds cover two of the 5 second periods after which arcade would revive an unseen
    // prop.
    Advance(11, 0.1);
    EXPECT_FALSE(IsStanding(Unseen));
}

struct ArenaGeneratorTest : testing::Test, Harness {
    ArenaGenerator& Generator = *Content::BuildArena().GetComponent<ArenaGenerator>();
    Transform& Parent = Object::Create("Props").GetTransform();

    // Returns the parent's own child list by reference, so a further call adds to what an earlier
    // one placed.
    const std::vector<Transform*>& Generate(glm::ivec2 Size, float GridStep) {
        GameMode::I().BreakablesParent = &Parent;
        Generator.Size = Size;
        Generator.Step = GridStep;
        Generator.Generate();
        return Parent.GetChildren();
    }
};

TEST_F(ArenaGeneratorTest, LaysAStaggeredGridOfOneHitProps) {
    std::vector<Vec3> Expected;
    for (int Column = 0; Column < 9; ++Column) {
        // Even columns start at -7.5 and hold 4 props, odd ones start at -10 and hold 5. Five even
        // and four odd columns make 5 * 4 + 4 * 5 = 40.
        for (float Y = Column % 2 == 0 ? -7.5f : -10; Y <= 10; Y += 5) {
            Expected.emplace_back(-20 + 5 * Column, Y, 0);
        }
    }
    std::vector<Vec3> Placed;
    for (const Transform* Prop : Generate({50, 30}, 5)) {
        Placed.push_back(Prop->GetLocalPosition());
        Step();
        EXPECT_EQ(Prop->GetComponent<LifeTimer>()->HPLeft, 1);
    }
    EXPECT_EQ(Placed.size(), 40u);
    EXPECT_EQ(Placed, Expected);
}

TEST_F(ArenaGeneratorTest, DressesTheFloorInACopyOfItsMaterial) {
    const Renderer& Floor = *Generator.Plane->GetComponent<Renderer>();
    const MaterialPtr Original = Floor.GetSharedMaterial();
    Generator.Colors = {White};
    Generate({50, 30}, 5);
    const Material& Look = *Floor.GetSharedMaterial();
    EXPECT_THAT(Generator.Plane->GetLocalScale(), IsNear({5.2f, 1, 3.2f}));
    EXPECT_EQ(Look.GetVector("Tiling"), Vec4(5, 3, 0, 0));
    EXPECT_EQ(Look.GetColor("Color_1"), White);
    // One colour was given, so the second slot keeps the default colour.
    EXPECT_EQ(Look.GetColor("Color_2"), Color());
    // The material taken before generating is unchanged, which shows that the floor was given a
    // copy.
    EXPECT_EQ(Original->GetColor("Color_1"), Color());
}

TEST_F(ArenaGeneratorTest, PlacesNothingWithoutRoomOrWithoutAStep) {
    // A width of 9 at a step of 5 leaves no room, which is a valid result and logs nothing, while
    // each bad step below logs one error.
    EXPECT_TRUE(Generate({9, 30}, 5).empty());
    EXPECT_TRUE(GetErrors().empty());
    for (const float BadStep : {0.f, -5.f, std::nanf("")}) {
        EXPECT_TRUE(Generate({50, 30}, BadStep).empty());
    }
    EXPECT_EQ(GetErrors().size(), 3u);
}

}  // namespace
}  // namespace Gorvane
