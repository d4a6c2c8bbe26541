/*
 * Checks what the combat camera shows as the hero moves, grows and gets hidden by props. The tests
 * change a level, a distance, a lens or a position, step the match and read the main camera, the
 * follow offset, the noise gain or the state of the props. Distance and field of view ease towards
 * their aims, so a test either waits until they settle or counts exact frames. The camera looks up
 * from below the hero on the map, which is why props at a lower y can hide the hero.
 */
#include "content/props/Props.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraNoise.h"
#include "engine/render/CameraTransposer.h"
#include "engine/render/VirtualCamera.h"
#include "match/arena/Breakable.h"
#include "match/camera/CamFOV.h"
#include "match/camera/CamShake.h"
#include "match/config/Configs.h"
#include "match/hero/Hero.h"
#include "tests/support/EmptyFieldFixture.h"
#include "tests/support/VectorMatchers.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Gorvane {
namespace {

using namespace Engine;

// A match without its clock and props, with the player at the origin.
struct CombatCameraTest : EmptyFieldFixture {
    void SetUp() override {
        StartOnEmptyField(EGameMode::DESTROY);
        Match().StopGameProcess();
    }

    static CamFOV& Zoom() { return *Match().CamFOV; }
    static Camera& View() { return *Camera::Main(); }
};

TEST_F(CombatCameraTest, BothShotsCentreTheHero) {
    // Away from the origin, a camera that does not follow would fail the check.
    Player().GetTransform().SetPosition({12, -7, 0});
    for (const bool bCombat : {false, true}) {
        Zoom().SwitchCams(bCombat);
        Step();
        EXPECT_EQ(View().GetFieldOfView(), (bCombat ? Zoom().MainCombatCam : Zoom().LobbyCam)->FieldOfView);
        // The centre of the viewport is (0.5, 0.5). Depth is dropped, as it differs between the
        // shots.
        EXPECT_THAT(Vec3(Vec2(View().WorldToViewportPoint({12, -7, 0})), 0), IsNear({0.5f, 0.5f, 0}));
    }
}

TEST_F(CombatCameraTest, TopDownModePullsBackAlongTheViewAsTheHeroGrows) {
    Player().AddPower(1000, true);
    const float PullBack = Configs::GetCamDist(Player().GetGrowLevel());
    Step();
    // With the player at the origin the camera starts at Offset, and one frame may cover less than
    // a quarter of the way.
    EXPECT_LT(glm::distance(View().GetTransform().GetPosition(), Zoom().Offset), PullBack / 4) << "it eases";

    Advance(12, 0.1);
    EXPECT_THAT(View().GetTransform().GetPosition(),
                IsNear(Zoom().Offset - View().GetTransform().GetForward() * PullBack, 0.01f));
    // In this mode growth moves the camera and leaves the lens alone.
    EXPECT_EQ(View().GetFieldOfView(), 20);
}

TEST_F(CombatCameraTest, ThePullBackFollowsEachTurnOfTheCombatCameraAndEachNewDistance) {
    Transform& Shot = Zoom().MainCombatCam->GetTransform();
    // Held by reference, so each check reads the current offset.
    const Vec3& FollowOffset = Zoom().MainCombatCam->GetComponent<CameraTransposer>()->FollowOffset;
    struct FCase {
        const char* Name;
        Vec3 Euler;
        float Distance;
    };
    // The cases build on each other: the second changes the distance alone, the third the angle
    // alone.
    for (const FCase& Case :
         {FCase{"turned", {-30, 0, 0}, 4}, FCase{"farther", {-30, 0, 0}, 9}, FCase{"turned back", {-60, 0, 0}, 9}}) {
        SCOPED_TRACE(Case.Name);
        Shot.SetEulerAngles(Case.Euler);
        Zoom().Distance = Case.Distance;
        Advance(20, 0.1);
        const Vec3 Along = Shot.GetForward() * Case.Distance;
        // Only y and z are pulled back. The turns are all about the x axis, so the view has no
        // sideways part to lose.
        EXPECT_THAT(FollowOffset, IsNear(Zoom().Offset - Vec3(0, Along.y, Along.z), 0.01f));
    }
}

TEST_F(CombatCameraTest, LensModeEasesTowardsTheLevelsFieldOfViewWithinItsBounds) {
    Match().SetCamFOVMode(false);
    Zoom().CamBaseFOV = 22;
    Zoom().CamMaxFOV = 35;
    struct FCase {
        int Level;
        float Aim;
    };
    // Level 0 aims at the lower bound and level 20 at the upper one, while level 10 takes its
    // value from the getter.
    for (const FCase& Case : {FCase{0, 22}, FCase{20, 35}, FCase{10, Configs::GetGetCamFOVMF(10)}}) {
        SCOPED_TRACE(Case.Level);
        const float Gap = Case.Aim - View().GetFieldOfView();
        Zoom().SetCamFOV(Case.Level);
        Step(30);
        // Each frame closes a sixtieth of the gap, so about 0.604 of it is left after 30 frames:
        // 10 degrees become 6.04.
        EXPECT_NEAR(Case.Aim - View().GetFieldOfView(), Gap * std::pow(59.f / 60, 30), 1e-3);
    }
    EXPECT_EQ(Zoom().Distance, 1);

    // At this speed one frame would cover almost 17 times the gap if the step were not limited.
    Zoom().CamFOVChangeSpeed = 1000;
    Step();
    EXPECT_FLOAT_EQ(View().GetFieldOfView(), Zoom().AimCamFOV) << "a fast ease does not overshoot";
}

TEST_F(CombatCameraTest, AShakeLastsItsGameTimeAndDropsAnyOtherMeanwhile) {
    const float& Gain = Zoom().MainCombatCam->GetComponent<CameraNoise>()->AmplitudeGain;
    Match().ShakeCam(0.5f, 0.25f);
    // A shake of 0.25 seconds lasts 15 frames. After 14 it still runs, so the stronger one is
    // dropped.
    Step(14);
    Match().ShakeCam(2, 5);
    Time::SetTimeScale(0);
    // With the time scale at zero the shake does not age. The next normal frame is its fifteenth
    // and ends it.
    Advance(1);
    EXPECT_EQ(Gain, 0.5f);

    Time::SetTimeScale(1);
    Step();
    EXPECT_EQ(Gain, 0);
    Match().ShakeCam(2, 5);
    EXPECT_EQ(Gain, 2);
}

TEST_F(CombatCameraTest, OnlyTheNearestPropBelowTheHeroTurnsSeeThrough) {
    const auto Place = [](Vec2 Position, bool bMayFade) -> Breakable& {
        Breakable& Prop = Content::PlaceProp(Content::EProp::Kiosk, Position);
        Prop.bSetTransparentIfNeeded = bMayFade;
        return Prop;
    };
    const Breakable* Props[] = {&Place({0, -6}, true), &Place({0, -12}, true), &Place({10, -12}, true),
                                &Place({20, -6}, false), &Place({20, -12}, true)};
    // No index equals -1, so this expects every prop to be solid.
    constexpr int None = -1;
    struct FCase {
        const char* Name;
        Vec2 Hero;
        float FieldOfView;
        int SeeThrough;
    };
    const FCase Cases[] = {
        {"behind two", {0, 0}, 20, 0},
        {"straight behind another", {10, 0}, 20, 2},
        {"a solid prop is nearer", {20, 0}, 20, None},
        {"back again", {10, 0}, 20, 2},
        {"a wide lens halves the ray", {10, 0}, 40, None},
        {"in front of them", {0, -18}, 20, None},
    };
    for (const FCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        Zoom().MainCombatCam->FieldOfView = Case.FieldOfView;
        // The new lens gets a frame of its own before the hero moves.
        Step();
        Player().GetTransform().SetPosition({Case.Hero, 0});
        Step();
        for (int Index = 0; Index < std::ssize(Props); ++Index) {
            // Checking all props also shows that the one faded in the case before has turned solid
            // again.
            EXPECT_EQ(Props[Index]->bTransparent, Index == Case.SeeThrough) << Index;
        }
    }
}

TEST_F(CombatCameraTest, ASolidPropInTheWayTurnsSeeThroughOnceAllowedAndIsForgottenWhenBroken) {
    Breakable& Near = Content::PlaceProp(Content::EProp::Kiosk, {0, -6});
    Breakable& Far = Content::PlaceProp(Content::EProp::Kiosk, {0, -12});
    Near.bSetTransparentIfNeeded = false;
    Far.bSetTransparentIfNeeded = false;
    Step(2);
    EXPECT_FALSE(Near.bTransparent);

    // Nothing moves here, so the permission must be looked at again while the same prop stays in
    // the way.
    Near.bSetTransparentIfNeeded = true;
    Step();
    EXPECT_TRUE(Near.bTransparent);

    Far.bSetTransparentIfNeeded = true;
    // The prop goes while it is the faded one. The search must drop it and find the farther prop,
    // which may fade from now on.
    Object::Destroy(&Near.GetObject());
    Step(2);
    EXPECT_TRUE(Far.bTransparent);
}

}  // namespace
}  // namespace Gorvane
