/*
 * Checks what a hero looks and sounds like: its form, animation, blink, footsteps and the overlay
 * with its name and power. Loading a form takes frames, so most tests start from a dressed hero,
 * cause a change and step until the new form has arrived. Several check that state set earlier,
 * such as running or being dead, carries over to a form that arrives later. Looks covers the body
 * and Overlay the labels above it.
 */
#include "content/modes/ModeTemplates.h"
#include "engine/assets/AssetLoader.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/config/Configs.h"
#include "match/hero/FormVisual.h"
#include "match/hero/HeroAnimator.h"
#include "match/hero/HeroUI.h"
#include "match/hero/HeroVisuals.h"
#include "match/hero/UIDeltaPowerAnimation.h"
#include "tests/match/hero/HeroFixture.h"

namespace Gorvane {
namespace {

using namespace Engine;
using testing::ElementsAre;

// The accessors dereference the form and its animator, so the hero must be dressed first.
// BodyScaleOf reads the animator's own transform, which shrinks on death, and not Scalable, which
// carries the size of the level.
struct Looks : HeroFixture {
    static FormVisual& FormOf(const Hero& Wearer) { return *Wearer.HeroVisuals->Form; }
    static Animator& AnimatorOf(const Hero& Wearer) { return *Wearer.HeroAnimator->Animator; }
    static float BodyScaleOf(const Hero& Wearer) { return Wearer.HeroAnimator->GetTransform().GetLocalScale().x; }

    // How many times the attack clip begins.
    int CountAttacks(const Hero& Attacker, double Seconds) {
        int Attacks = 0;
        bool bAttacking = false;
        for (double Passed = 0; Passed < Seconds; Passed += FrameTime) {
            Step();
            const FAnimationClip* Clip = AnimatorOf(Attacker).GetCurrentClip();
            // Counts the change from another clip, or none, to the attack. An attack already
            // playing when the count starts is therefore counted once.
            const bool bWasAttacking = std::exchange(bAttacking, Clip && Clip->Name == "Attack");
            Attacks += bAttacking && !bWasAttacking;
        }
        return Attacks;
    }
};

TEST_F(Looks, TheFormFollowsTheLevelUpwardsOnly) {
    Hero& Bot = SpawnDressed(BotSlot, 1);
    struct Case {
        int Power;
        std::string Look;
        bool bSwitches;
    };
    // The rows give the total to reach, not the gain. Level 2 at power 25 brings the second form,
    // and falling back to 1 keeps it, so returning to 25 switches nothing. Power 100 is level 4,
    // past the third form's level 3.
    for (const Case& c : std::initializer_list<Case>{{10, "SHADE_1", false},
                                                     {25, "SHADE_2", true},
                                                     {1, "SHADE_2", false},
                                                     {25, "SHADE_2", false},
                                                     {100, "SHADE_3", true}}) {
        SCOPED_TRACE(c.Power);
        // The reference turns null when its object is destroyed, which shows below that a switch
        // removed the old form and that no switch kept it.
        const Ref<FormVisual> Before = &FormOf(Bot);
        Bot.AddPower(c.Power - Bot.PowerLvl, true);
        // Read before a frame passes: the effect starts with the change of power, while the form
        // arrives later.
        EXPECT_EQ(Bot.HeroVisuals->SwitchVisualVFX->IsActiveSelf(), c.bSwitches);
        Step(2);
        EXPECT_EQ(FormOf(Bot).GetName(), c.Look);
        EXPECT_EQ(Before == nullptr, c.bSwitches);
        EXPECT_EQ(FormOf(Bot).GetTransform().GetParent(), Bot.Scalable.Get());
        EXPECT_EQ(&AnimatorOf(Bot), FormOf(Bot).GetComponent<Animator>());
        EXPECT_FALSE(Bot.HeroVisuals->SwitchVisualVFX->IsActiveSelf());
    }
    // A hero that begins at level 2 wears the second form from the start.
    EXPECT_EQ(FormOf(SpawnDressed(BotSlot, 25, OffScreen)).GetName(), "SHADE_2");
}

TEST_F(Looks, ALookThatIsMissingOrNoFormLeavesTheOldOne) {
    AssetLoader::UnregisterTemplate("Heroes(Visuals)/SHADE_2.prefab");
    // This template loads but carries no FormVisual, the other way a look can fail.
    AssetLoader::RegisterTemplate("Heroes(Visuals)/SHADE_3.prefab", [](Object&) {});
    Hero& Bot = SpawnDressed(BotSlot, 1);
    // The gains lead to 25 and 50, levels 2 and 3, so each asks for one of the two broken looks
    // and reports one error.
    for (const int Gain : {24, 25}) {
        Bot.AddPower(Gain, true);
        Step(2);
        EXPECT_EQ(FormOf(Bot).GetName(), "SHADE_1");
        EXPECT_FALSE(Bot.HeroVisuals->SwitchVisualVFX->IsActiveSelf());
    }
    EXPECT_EQ(GetErrors().size(), 2u);
}

TEST_F(Looks, ALoadOnAnotherHostOutlivesTheHeroSafely) {
    Hero& Bot = Spawn(BotSlot);
    // Run on Configs, the routine is not stopped along with the hero, so it has to find the hero
    // gone and end by itself.
    const RoutineHandle Load = Configs::I().StartRoutine(Bot.HeroVisuals->LoadVisualForHero());
    Object::DestroyImmediate(&Bot.GetObject());
    Step(2);
    EXPECT_FALSE(Load.IsRunning());
}

TEST_F(Looks, EveryAuthoredHeroHasAllItsForms) {
    // Replaces the fixture's tuning with the authored configuration, which is the one under test.
    Configs::Destroy(true);
    Content::AddConfigs(Object::Create("Configs"));
    Hero& Model = Build(PlayerSlot);
    // Without this an empty list would let the loop pass having checked nothing.
    ASSERT_FALSE(Configs::GetHeroes().empty());
    for (const FHero& Each : Configs::GetHeroes()) {
        for (int FormID = 1; FormID <= std::ssize(Each.HeroLvlsForForm); ++FormID) {
            // The model never begins play, so each look is asked for by its ID. Form numbers start
            // at 1.
            Dress(Model, HeroVisuals::GetLookID(Each.UID, FormID));
            EXPECT_EQ(FormOf(Model).GetName(), Each.UID + "_" + std::to_string(FormID));
        }
    }
}

TEST_F(Looks, ABlinkColoursEveryRendererAndIsNotProlongedByAnother) {
    Hero& Bot = SpawnDressed(BotSlot, 50);
    const auto AddedColors = [&] {
        return std::vector{FormOf(Bot).AMaterial()->GetColor("_AddColor"),
                           FormOf(Bot).MRenderers.at(0)->GetMaterial().GetColor("_AddColor")};
    };
    Advance(1);
    // The loss starts the hero's own blink. The longer white one asked for 0.4 seconds in must
    // neither recolour nor extend it: at 0.55 seconds the colour is black again.
    Bot.AddPower(-30, true);
    Advance(0.4);
    FormOf(Bot).Blink(White, 5);
    EXPECT_THAT(AddedColors(), testing::Each(Bot.BlinkColor));
    Advance(0.15);
    EXPECT_THAT(AddedColors(), testing::Each(Black));
}

TEST_F(Looks, FootstepsOffScreenAreHeardFromThePlayerAlone) {
    const Hero& Bot = SpawnDressed(BotSlot, 1, OffScreen);
    Bot.MoveComp->Move({0, 1});
    Advance(1);
    EXPECT_EQ(CountSounds("Footstep"), 0);

    Bot.GetTransform().SetPosition(Vec3(0));
    Advance(1);
    const int OnScreen = CountSounds("Footstep");
    EXPECT_GT(OnScreen, 0);

    Bot.MoveComp->Move({0, 0});
    Hero& Player = Build(PlayerSlot, OffScreen);
    // The player has no data before Begin, so the look is named here.
    Dress(Player, "SHADE_1");
    Begin(Player, PlayerSlot, {"SHADE", 1});
    Advance(1);
    // The bot may have left sounds behind, so the step is measured against this count. It is
    // triggered by hand on a player who stands off screen.
    const int AtRest = CountSounds("Footstep");
    FormOf(Player).Footstep();
    EXPECT_EQ(CountSounds("Footstep"), AtRest + 1);
}

TEST_F(Looks, TheRunFollowsLevelAndFormButABoostUsesLevelZero) {
    Hero& Bot = SpawnDressed(BotSlot, 25);
    // The curve falls from 3 at level 0 to 1 at level 4, so level 2 reads 2. A factor of 2 is a
    // boost and takes the 3; a factor of 1 ends it and brings back the 2.
    Bot.HeroAnimator->SpeedByLvlCurve = AnimationCurve::Linear(0, 3, 4, 1);
    const float FormPace = FormOf(Bot).MoveSpeedCoeff;
    Bot.ApplyNewSpeed(2);
    EXPECT_FLOAT_EQ(AnimatorOf(Bot).GetFloat("SpeedMF"), 3 * FormPace);
    Bot.ApplyNewSpeed(1);
    EXPECT_FLOAT_EQ(AnimatorOf(Bot).GetFloat("SpeedMF"), 2 * FormPace);
    EXPECT_EQ(AnimatorOf(Bot).GetFloat("AttackMF"), FormOf(Bot).AttackSpeedCoeff);
}

// The direction does not change while the form is replaced, so a value sent only when movement
// starts or stops would never reach the new animator.
TEST_F(Looks, ANewFormShowsWhetherTheHeroIsRunningAtOnce) {
    Hero& Bot = SpawnDressed(BotSlot, 1);
    Bot.MoveComp->Move({1, 0});
    Step();
    EXPECT_EQ(AnimatorOf(Bot).GetFloat("Velocity"), 1);
    Bot.AddPower(24, true);
    Step(2);
    ASSERT_EQ(FormOf(Bot).GetName(), "SHADE_2");
    EXPECT_EQ(AnimatorOf(Bot).GetFloat("Velocity"), 1);
    Bot.MoveComp->Move({0, 0});
    Step();
    EXPECT_EQ(AnimatorOf(Bot).GetFloat("Velocity"), 0);
}

TEST_F(Looks, AttacksRepeatAtTheirCooldownOnlyWhilePushingAgainstAProp) {
    const Hero& Bot = SpawnDressed(BotSlot);
    // The near face is at x = 0.1, inside the hero's radius of 0.4, so touching alone must not
    // cause attacks. The wall reaches 50 units either way, too far for a sliding hero to pass its
    // end.
    PlaceWall({1.1f, 0}, {2, 100});
    EXPECT_EQ(CountAttacks(Bot, 2), 0);
    Bot.MoveComp->Move({1, 0});
    EXPECT_EQ(CountAttacks(Bot, 3.5), 3);
    Bot.MoveComp->Move({-1, 0});
    // Lets an attack already under way finish before counting.
    Advance(1);
    EXPECT_EQ(CountAttacks(Bot, 2), 0);
    EXPECT_FALSE(Bot.HeroAnimator->bCrushing);
}

TEST_F(Looks, TheDeadShrinkAwayUnlessARevivalComesFirst) {
    Hero& Bot = SpawnDressed(BotSlot);
    // The three times fall before the shrinking, in the middle of it and after its end.
    for (const double DeadFor : {0.5, 1.75, 2.6}) {
        SCOPED_TRACE(DeadFor);
        Bot.HandleDeath(false);
        Advance(DeadFor);
        EXPECT_TRUE(AnimatorOf(Bot).GetBool("bDead"));
        EXPECT_EQ(BodyScaleOf(Bot) == 1, DeadFor < 1);
        EXPECT_EQ(BodyScaleOf(Bot) == 0, DeadFor > 2.5);

        ControllerOf(Bot).Revive();
        // Longer than the whole shrinking takes, so one that the revival failed to stop would show
        // in the scale.
        Advance(3);
        EXPECT_FALSE(AnimatorOf(Bot).GetBool("bDead"));
        EXPECT_EQ(BodyScaleOf(Bot), 1);
    }
}

TEST_F(Looks, AFormThatArrivesAfterDeathIsDeadToo) {
    Hero& Bot = SpawnDressed(BotSlot);
    // Power 25 asks for the second form, and the hero dies before a frame has passed to load it.
    Bot.AddPower(24, true);
    Bot.HandleDeath(false);
    Advance(2.6);
    EXPECT_EQ(FormOf(Bot).GetName(), "SHADE_2");
    EXPECT_TRUE(AnimatorOf(Bot).GetBool("bDead"));
    EXPECT_EQ(BodyScaleOf(Bot), 0);
}

TEST_F(Looks, AWinnerTurnsCelebratesAndTouchesNothing) {
    Hero& Player = SpawnDressed(PlayerSlot);
    Player.HandleWin();
    Advance(0.6);
    EXPECT_EQ(AnimatorOf(Player).GetCurrentClip()->Name, "Win");
    EXPECT_THAT(Player.HeroAnimator->GetTransform().GetLocalEulerAngles(), IsNear({0, 0, 155}, 0.01f));
    EXPECT_FALSE(Player.Collider2D->IsEnabled());
}

// Reads the overlay above the hero, whose numbers rise and vanish after each change of the
// player's power.
struct Overlay : HeroFixture {
    // "label name=text" for each number in the air.
    static std::vector<std::string> Floating(const Hero& Shown) {
        std::vector<std::string> Labels;
        // Labels at rest are not found, so an empty list means that nothing is floating. The order
        // is that of the hierarchy, not of use.
        for (const auto* Each : Shown.HeroUI->GetComponentsInChildren<UIDeltaPowerAnimation>()) {
            Labels.push_back(Each->GetName() + "=" + Each->DeltaPowerText->GetText());
        }
        return Labels;
    }
};

TEST_F(Overlay, ThePlayersChangesFloatUpOnSixLabelsInTurn) {
    Hero& Player = Spawn(PlayerSlot, 20);
    Advance(1.1);
    Player.AddPower(15, true);
    Player.AddPower(-5, true);
    EXPECT_EQ(Player.HeroUI->PowerText->GetText(), "30");
    EXPECT_THAT(Floating(Player), ElementsAre("UIDeltaPower_1=15", "UIDeltaPower_2=-5"));

    Advance(0.6);
    // The labels are taken in a ring: after _1 and _2 come _3, _4, the one without a number, _0
    // and _1 again. The fifth gain thus takes over the label that showed 15, while -5 has run out
    // by the next check.
    for (int Gain = 1; Gain <= 5; ++Gain) {
        Player.AddPower(Gain, true);
    }
    Advance(0.6);
    EXPECT_THAT(Floating(Player), ElementsAre("UIDeltaPower=3", "UIDeltaPower_0=4", "UIDeltaPower_1=5",
                                              "UIDeltaPower_3=1", "UIDeltaPower_4=2"));
    Advance(0.5);
    EXPECT_THAT(Floating(Player), ElementsAre());
    EXPECT_FLOAT_EQ(Player.HeroUI->UIDeltaPower->GetTransform().GetLocalPosition().y, 135);
}

TEST_F(Overlay, OnlyABotsNameTakesItsColourAndNothingFloatsOverIt) {
    const Hero& Bot = Spawn(BotSlot, 7, OffScreen);
    EXPECT_EQ(Bot.HeroUI->NameText->GetText(), Bot.HeroName);
    EXPECT_EQ(Bot.HeroUI->PowerText->GetText(), "7");
    EXPECT_EQ(Bot.HeroUI->NameText->Color, FirstBotColor);
    EXPECT_THAT(Floating(Bot), ElementsAre());

    const Hero& Player = Spawn(PlayerSlot);
    EXPECT_EQ(Player.HeroUI->Background->Color, Black);
    EXPECT_EQ(Player.HeroUI->NameText->Color, White);
}

TEST_F(Overlay, ItRidesAboveTheTurningHeroAndGrowsWithIt) {
    Hero& Bot = Spawn(BotSlot);
    Bot.HeroUI->Offset = {9, 2, -1};
    Bot.HeroUI->ScaleMF = -0.5f;
    // Power 100 is level 4 with size 3, which lifts the offset's height of 2 to 6. The sideways 9
    // is left out, and the turn of the hero does not swing the overlay round.
    Bot.AddPower(99, true);
    Bot.MoveComp->Move({1, -1});
    Advance(1.1);
    EXPECT_THAT(PositionOf(*Bot.HeroUI), IsNear(PositionOf(Bot) + Vec3(0, 6, -2)));
    EXPECT_THAT(Bot.HeroUI->GetTransform().GetLocalScale(), IsNear(Vec3(0.00825f), 1e-6f));
}

}  // namespace
}  // namespace Gorvane
