/*
 * Follows props through their life: a touching hero drains the hit points, the prop breaks and
 * pays that hero, its pieces fly off, and it completes and can be revived. Place creates a prop
 * and counts its completions in a counter shared by the whole test; Touch and Leave begin and end
 * a contact by moving the hero and running one physics step. Hit points fall by the attack power
 * per second, and this fixes the waiting times in the tests. Other tests cover the hit point bar,
 * props off screen, eatables and moving props.
 */
#include "content/effects/EffectPools.h"
#include "content/props/Props.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraNoise.h"
#include "engine/render/Renderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Image.h"
#include "match/arena/BreakableUI.h"
#include "match/arena/Eatable.h"
#include "match/arena/ExplodingPart.h"
#include "match/arena/LifeTimer.h"
#include "match/camera/CamShake.h"
#include "match/hero/CombatMovement2D.h"
#include "match/hero/Hero.h"
#include "tests/support/EmptyFieldFixture.h"
#include "tests/support/VectorMatchers.h"
#include "ui/screens/combat/UICombat.h"

namespace Gorvane {
namespace {

using namespace Engine;
using Content::EProp;

struct BreakableTest : EmptyFieldFixture {
    int Completions = 0;

    Breakable& Place(EProp Kind, int HP, Vec2 Position = {0, 4}) {
        Breakable& Prop = Content::PlaceProp(Kind, Position);
        Prop.LifeTimer->InitialHP = HP;
        Prop.OnBreakCompleteEvent.Add([this](Breakable&) { ++Completions; });
        return Prop;
    }

    // Stands the hero against the prop's left or right face, until the prop has noticed.
    void Touch(Hero& Toucher, const Breakable& Prop, float Side = -1) {
        // The hero's centre ends up 0.2 outside the face, near enough for the colliders to
        // overlap: for a prop 2 units wide that is 1.2 from its middle.
        Put(Toucher, PositionOf(Prop) + Vec2(Side * (Prop.InitialScale.x / 2 + 0.2f), 0));
        Step(1, Time::FixedDeltaTime);
    }

    void Leave(Hero& Toucher) {
        Put(Toucher, PositionOf(Toucher) - Vec2(0, 6));
        Step(1, Time::FixedDeltaTime);
    }

    static Hero& GrownTo(Hero& Grown, int AttackPower) {
        // Attack power is not set directly but follows from the power level, so power is added one
        // by one until it suffices. PowerLvl changes on the way, and callers have to read it
        // afterwards.
        while (Grown.GetAttackPower() < AttackPower) {
            Grown.AddPower(1, true);
        }
        return Grown;
    }

    static bool IsBroken(const Breakable& Prop) { return !Prop.Collider2D->IsEnabled(); }
    static std::vector<BreakableUI*> ShownBars() { return Hud().GetComponentsInChildren<BreakableUI>(); }
};

TEST_F(BreakableTest, DrainsAtTheAttackPowerAndPaysConvertedHitPointsOnce) {
    StartOnEmptyField();
    struct FCase {
        int HP;
        double Seconds;
        int Paid;
    };
    // With an attack power of 4, 10 hit points last 10 / 4 = 2.5 s and 5 last 1.25 s, while 4 or
    // fewer break on contact. The pay is one and a half times the hit points, rounded down: 10
    // gives 15, 5 gives 7, 1 gives 1.
    for (const FCase& Case : {FCase{10, 2.5, 15}, FCase{5, 1.25, 7}, FCase{4, 0, 6}, FCase{1, 0, 1}}) {
        SCOPED_TRACE(Case.HP);
        Hero& Rival = GrownTo(AddRival({0, -5}), 4);
        const int Before = Rival.PowerLvl;
        // The distance grows with the hit points (50, 25, 20, 5), which keeps each prop clear of
        // the others and of their heroes.
        const Breakable& Prop = Place(EProp::Crate, Case.HP, {5 * Case.HP, 5});
        Touch(Rival, Prop);
        const double Start = Time::GameTime();
        ASSERT_TRUE(RunUntil([&] { return IsBroken(Prop); }));
        EXPECT_NEAR(Time::GameTime() - Start, Case.Seconds, 0.03);
        // Half a second more would reveal a second payment.
        Advance(0.5);
        EXPECT_EQ(Rival.PowerLvl - Before, Case.Paid);
        EXPECT_TRUE(ShownBars().empty());
    }
}

TEST_F(BreakableTest, KeepsLostHitPointsAndShowsOneBarWhileThePlayerDrainsIt) {
    StartOnEmptyField();
    const Breakable& Prop = Place(EProp::Crate, 10);
    Touch(GrownTo(Player(), 2), Prop);
    // A long frame holds several contact steps, each of which asks for a bar.
    Step(30, 0.1);
    ASSERT_EQ(ShownBars().size(), 1u);
    const BreakableUI& Bar = *ShownBars().front();
    EXPECT_EQ(Prop.LifeTimer->BreakableUI, &Bar);
    EXPECT_NEAR(Bar.Slider->GetFillAmount(), 0.4f, 0.01f);
    EXPECT_LT(Bar.DecorSlider->GetFillAmount(), 0.4f);
    EXPECT_GT(Bar.DecorSlider->GetFillAmount(), 0.29f);
    const Vec2 OnScreen = Camera::Main()->WorldToScreenPoint(Prop.GetTransform().GetPosition());
    EXPECT_THAT(Bar.GetTransform().GetPosition(), IsNear(Vec3(OnScreen, 0) + Bar.Offset, 5));
    // The pieces shake while the prop is drained, and have to be back at zero once the hero has
    // left.
    EXPECT_NE(Prop.Pieces->GetTransform().GetLocalPosition(), Vec3(0));

    Leave(Player());
    Advance(1);
    EXPECT_TRUE(ShownBars().empty());
    EXPECT_EQ(Prop.Pieces->GetTransform().GetLocalPosition(), Vec3(0));
    EXPECT_NEAR(Prop.LifeTimer->HPLeft, 4, 0.1f);

    Touch(Player(), Prop);
    // The 4 hit points left need 4 / 2 = 2 s. A prop that had recovered in the meantime would need
    // 5 s and still stand.
    Advance(2.1);
    EXPECT_TRUE(IsBroken(Prop));
    EXPECT_TRUE(ShownBars().empty());
}

TEST_F(BreakableTest, ABarStaysOnScreenAndLetsGoOfItsFormerProp) {
    StartOnEmptyField();
    const Breakable& First = Place(EProp::Crate, 50);
    Breakable& Far = Place(EProp::Crate, 50, OutOfSight);
    Touch(Player(), First);
    Advance(0.1);
    Leave(Player());
    // The bar was hidden when the player left, so the search has to include inactive objects.
    BreakableUI& Bar = *Hud().GetComponentInChildren<BreakableUI>(EInactive::Include);

    Bar.Show(*First.LifeTimer);
    // The same bar moves from one prop to the other, and the first prop must lose its reference to
    // it.
    Bar.Show(*Far.LifeTimer);
    Far.StartBreaking(Player(), {}, true);
    Advance(0.1);
    EXPECT_FALSE(First.LifeTimer->BreakableUI);
    EXPECT_EQ(ShownBars(), std::vector{&Bar});
    // The far prop is off screen, so the bar stops at its limits: 0.4 * 1080 = 432 sideways and
    // 1920 - 216 = 1704 in height.
    EXPECT_FLOAT_EQ(Bar.GetTransform().GetLocalPosition().x, 0.4f * 1080);
    EXPECT_FLOAT_EQ(Bar.Height, 1920 - 0.2f * 1080);
}

TEST_F(BreakableTest, PaysTheHeroWhoseContactBeganLast) {
    StartOnEmptyField();
    const Breakable& Prop = Place(EProp::Kiosk, 4);
    Hero& Early = AddRival({-9, 0});
    Hero& Late = AddRival({9, 0});
    Touch(Early, Prop);
    // Three of the four hit points are drained by Early alone, yet the whole pay of 6 goes to
    // Late, whose level rises from 1 to 7.
    Advance(3);
    Touch(Late, Prop, 1);
    Advance(1.1);
    EXPECT_EQ(Early.PowerLvl, 1);
    EXPECT_EQ(Late.PowerLvl, 7);
}

TEST_F(BreakableTest, DrainsAtThePowerOfTheHeroStillTouchingWhenTheLastOneLeaves) {
    StartOnEmptyField();
    // So many hit points that the prop cannot break while the heroes come and go.
    const Breakable& Prop = Place(EProp::Kiosk, 1000);
    Hero& Staying = AddRival({-9, 0});
    Hero& Leaving = GrownTo(AddRival({9, 0}), 4);
    Touch(Staying, Prop);
    Touch(Leaving, Prop, 1);
    Step(2);
    EXPECT_EQ(Prop.LifeTimer->HeroAttackPower, Leaving.GetAttackPower());
    Leave(Leaving);
    // When the later hero leaves, the drain must go on at the power of the one still there, not
    // stop or keep the old rate.
    Step(2);
    EXPECT_EQ(Prop.LifeTimer->HeroAttackPower, Staying.GetAttackPower());
    EXPECT_TRUE(Prop.LifeTimer->IsEnabled());
}

TEST_F(BreakableTest, FallsApartOnScreenCompletesOnceAndRevivesWhole) {
    StartOnEmptyField();
    for (const EProp Kind : {EProp::Tower, EProp::Car}) {
        Completions = 0;
        // Sounds are counted over the whole test, so the second prop needs the count from before
        // its break. Effects are counted while they are shown and drop back to 0.
        const int Sounds = CountSounds("Explosion");
        Breakable& Prop = Place(Kind, 1);
        const Transform& Part = *Prop.Pieces->GetTransform().GetChildren().back();
        const Vec3 Home = Part.GetLocalPosition();
        Touch(Player(), Prop);
        EXPECT_EQ(CountSounds("Explosion"), Sounds + 1);
        EXPECT_EQ(CountEffects(Prop.SpawnDestroy), 1);
        EXPECT_EQ(Match().CamShake->CombatCam->GetComponent<CameraNoise>()->AmplitudeGain, 0.5f);
        // The break lasts about two to three seconds: nothing is complete after 1.9 s, and by 2.9
        // s the prop has completed once and switched itself off.
        Advance(1.9);
        EXPECT_EQ(Completions, 0);
        EXPECT_NE(Part.GetLocalPosition(), Home);
        // The player has to be gone before the revival, or it would break the prop again at once.
        Leave(Player());
        Advance(1);
        EXPECT_EQ(Completions, 1);
        EXPECT_FALSE(Prop.GetObject().IsActiveSelf());
        EXPECT_EQ(CountEffects(Prop.SpawnDestroy), 0);

        Prop.HandleRevive();
        Advance(1);
        EXPECT_EQ(Part.GetLocalPosition(), Home);
        EXPECT_EQ(Part.GetLocalScale(), Vec3(1));
        EXPECT_EQ(Prop.LifeTimer->HPLeft, 1);
        EXPECT_FALSE(IsBroken(Prop));
        // The next kind is placed on the same spot, so this prop has to go first.
        Object::DestroyImmediate(&Prop.GetObject());
    }
}

TEST_F(BreakableTest, PartsThatFlyOnTheirOwnTransformCompleteThePropOnce) {
    StartOnEmptyField();
    const Breakable& Prop = Place(EProp::Car, 1);
    for (ExplodingPart* Part : Prop.GetComponentsInChildren<ExplodingPart>()) {
        // Each part now moves a child instead of its own transform. However many parts finish, the
        // prop may report its completion only once.
        Part->ExpPart = &Object::Create("Flying", &Part->GetTransform()).GetTransform();
    }
    Touch(Player(), Prop);
    Advance(3);
    EXPECT_EQ(Completions, 1);
}

TEST_F(BreakableTest, APartFliesTheWayTheHeroWasGoing) {
    StartOnEmptyField();
    const Breakable& Prop = Place(EProp::Crate, 1);
    const auto& Part = *Prop.GetComponentInChildren<ExplodingPart>();
    Hero& Rival = AddRival({-9, 0});
    // The direction is 3 units long and points along x only. The part must land 2 to 5 units away
    // on that axis, with no drift along y.
    Rival.MoveComp->CurrentMoveDir = {3, 0};
    Touch(Rival, Prop);
    Advance(Part.ExpDuration);
    const Vec2 Flown = PositionOf(Part) - PositionOf(Prop);
    EXPECT_NEAR(Flown.x, 3.5f, 1.5f);
    EXPECT_NEAR(Flown.y, 0, 1e-3f);
}

struct BreakableOffScreenTest : BreakableTest, testing::WithParamInterface<EGameMode> {};

TEST_P(BreakableOffScreenTest, OnlyDestroyPlaysTheBreak) {
    StartOnEmptyField(GetParam());
    const bool bPlayed = GetParam() == EGameMode::DESTROY;
    Hero& Rival = AddRival({-9, 0});
    Touch(Rival, Place(EProp::House, 1, OutOfSight));
    // In Arcade a prop out of sight completes within the contact step, without a sound. In Destroy
    // the break is played, so completion is still to come. The hero is paid 1 in both modes.
    EXPECT_EQ(Completions, bPlayed ? 0 : 1);
    EXPECT_EQ(CountSounds("Explosion"), bPlayed ? 1 : 0);
    EXPECT_EQ(Rival.PowerLvl, 2);
}

INSTANTIATE_TEST_SUITE_P(, BreakableOffScreenTest, testing::Values(EGameMode::DESTROY, EGameMode::ARCADE));

TEST_F(BreakableTest, AnEatableShrinksOnScreenVanishesOffItAndNeverCompletes) {
    StartOnEmptyField();
    Hero& Rival = AddRival({-9, 0});
    auto& Near = static_cast<Eatable&>(Place(EProp::Melon, 1));
    const Breakable& Far = Place(EProp::Melon, 1, OutOfSight);
    Touch(Rival, Far);
    Touch(Rival, Near);
    Advance(0.25);
    EXPECT_EQ(Rival.PowerLvl, 3);
    // Off screen the eatable is switched off at once. On screen it stays active with its collider
    // off while its pieces shrink to nothing. Both pay 1, so the rival goes from 1 to 3.
    EXPECT_FALSE(Far.GetObject().IsActiveSelf());
    EXPECT_TRUE(Near.GetObject().IsActiveSelf() && IsBroken(Near));
    EXPECT_EQ(Near.Pieces->GetTransform().GetLocalScale(), Vec3(0));

    Near.MoveRoutine();
    Advance(3);
    EXPECT_THAT(Near.Pieces->GetTransform().GetPosition(), IsNear(Rival.GetTransform().GetPosition()));
    EXPECT_EQ(Completions, 0);
}

TEST_F(BreakableTest, AMovingPropStopsAtItsBreakAndStartsOverWhenRevived) {
    StartOnEmptyField();
    const Vec3 Start(-4, 4, 0);
    Breakable& Prop = Content::PlaceMovingProp(EProp::Cone, {Start, {4, 4, 0}, {0, 9, 0}}, 6);
    // The rival waits at the second point of the path, so the prop runs into it on its way.
    Hero& Rival = AddRival({4, 4});
    ASSERT_TRUE(RunUntil([&] { return IsBroken(Prop); }));
    const Vec2 BrokenAt = PositionOf(Prop);
    // The rival steps aside so that the revived prop can set off along its path again.
    Leave(Rival);
    Advance(1);
    EXPECT_EQ(PositionOf(Prop), BrokenAt);

    Prop.HandleRevive();
    EXPECT_EQ(Prop.GetTransform().GetPosition(), Start);
    Advance(1.5);
    EXPECT_GT(PositionOf(Prop).x, -2);
    EXPECT_EQ(Completions, 0);
}

TEST_F(BreakableTest, BotsJudgeAPropByTwiceTheirPower) {
    EXPECT_TRUE(Place(EProp::Crate, 9).CanBeBroken(5));
    EXPECT_FALSE(Place(EProp::Crate, 10).CanBeBroken(5));
    // Twice the largest int does not fit into an int. Wrapped round it would be -2, and the
    // strongest bot would refuse every prop.
    EXPECT_TRUE(Place(EProp::Crate, 10).CanBeBroken(std::numeric_limits<int>::max()));
}

TEST_F(BreakableTest, TurnsSeeThroughOnlyWhenItHasRenderers) {
    Breakable& House = Place(EProp::House, 1);
    for (const bool bSeeThrough : {true, false}) {
        House.SetTransparent(bSeeThrough);
        for (const MeshRenderer* Each : House.GetComponentsInChildren<MeshRenderer>()) {
            EXPECT_EQ(Each->GetSharedMaterial(), bSeeThrough ? House.TransparentMaterial : House.NormalMaterial);
        }
    }

    const auto Build = [](Object& Root) { Root.AddComponent<Breakable>().bSetTransparentIfNeeded = true; };
    // A prop without renderers has no material to swap, so it must stay opaque and log the problem
    // once, even though it is marked as one that turns transparent.
    auto& Bare = *Object::Instantiate({"Bare", Build}).GetComponent<Breakable>();
    Bare.SetTransparent(true);
    EXPECT_FALSE(Bare.bTransparent || Bare.GetAMaterial());
    EXPECT_EQ(CountLogs("Unable to find SkinnedMeshRenderers component for Breakable!"), 1);
    ClearLog();
}

}  // namespace
}  // namespace Gorvane
