/*
 * Checks how a Camera maps between world and screen, and how virtual cameras steer the main one.
 * CameraTest is itself a Harness, so tests call Step directly; a Step is what brings a shot's
 * place, turn and lens to the main camera. The expected numbers follow from the fixture's eye, ten
 * units before the origin with a 90 degree view, and a screen of 1080 by 1920. Several tables of
 * cases run on the same camera without a reset, so their order matters.
 */
#include "engine/render/Camera.h"

#include "engine/core/Application.h"
#include "engine/render/CameraNoise.h"
#include "engine/render/CameraTransposer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/testing/Harness.h"
#include "tests/support/VectorMatchers.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <functional>

namespace Engine {
namespace {

Camera& AddMainCamera() {
    Object& Holder = Object::Create("Camera");
    Holder.SetTag(Camera::MainTag);
    return Holder.AddComponent<Camera>();
}

VirtualCamera& AddShot(int Priority, float FieldOfView) {
    Object& Holder = Object::Create("Shot");
    // The place kept relative to the target: one at (5, 6, 0) puts the shot at (5, 4, -8).
    Holder.AddComponent<CameraTransposer>().FollowOffset = {0, -2, -8};
    Holder.AddComponent<CameraNoise>();
    VirtualCamera& Shot = Holder.AddComponent<VirtualCamera>();
    Shot.Priority = Priority;
    Shot.FieldOfView = FieldOfView;
    return Shot;
}

// Harness is a base, so it is ready before the members below create objects.
struct CameraTest : testing::Test, Harness {
    Camera& Cam = AddMainCamera();
    Transform& Eye = Cam.GetTransform();

    CameraTest() {
        Eye.SetPosition({0, 0, -10});
        // At 90 degrees half the picture's height equals the distance. Ten units away 20 units
        // fill 1920 pixels, which makes 96 pixels a unit.
        Cam.SetFieldOfView(90);
    }
};

TEST_F(CameraTest, ProjectsToTheScreenAndBack) {
    struct FCase {
        const char* Name;
        bool bOrthographic;
        Vec3 Euler, World, Screen;
    };
    // Screen z is the distance along the view. At distance 20 a unit takes 48 pixels, so (-5.625,
    // -10) lands at 540 - 270 and 960 - 480. Behind the eye the distance is negative and the
    // picture flips: 5 up at -10 gives 960 - 480. Turned right, the point lies 4 ahead, 1 right
    // and 2 up, at 240 pixels a unit. The orthographic view is 5 units to each side in height, so
    // 192 pixels a unit at any distance.
    const FCase Cases[] = {
        {"centre", false, {0, 0, 0}, {0, 0, 0}, {540, 960, 10}},
        {"upper right corner", false, {0, 0, 0}, {5.625f, 10, 0}, {1080, 1920, 10}},
        {"twice as far", false, {0, 0, 0}, {-5.625f, -10, 10}, {270, 480, 20}},
        {"behind", false, {0, 0, 0}, {0, 5, -20}, {540, 480, -10}},
        {"turned right", false, {0, 90, 0}, {4, 2, -11}, {780, 1440, 4}},
        {"orthographic", true, {0, 0, 0}, {1, -2.5f, 30}, {732, 480, 40}},
    };
    for (const FCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        Cam.bOrthographic = Case.bOrthographic;
        Eye.SetEulerAngles(Case.Euler);
        EXPECT_THAT(Cam.WorldToScreenPoint(Case.World), IsNear(Case.Screen, 0.01f));
        EXPECT_THAT(Cam.ScreenToWorldPoint(Case.Screen), IsNear(Case.World));
    }
}

TEST_F(CameraTest, ViewportFollowsTheScreenShapeAndStaysFiniteLevelWithTheEye) {
    Application::ScreenWidth = 2000;
    Application::ScreenHeight = 1000;
    // The screen is now twice as wide as high, so at distance 10 the half width is 20, and x = 10
    // gives 0.5 + 10 / 40.
    EXPECT_THAT(Cam.WorldToViewportPoint({10, 10, 0}), IsNear({0.75f, 1, 10}));
    // This point has distance 0, where dividing by the distance would give infinities.
    EXPECT_EQ(Cam.WorldToViewportPoint({3, 3, -10}), Vec3(0));
}

TEST_F(CameraTest, AProjectionFollowsEveryChangeOfTheCameraItsParentsAndTheScreen) {
    Transform& Rig = Object::Create("Rig").GetTransform();
    struct FCase {
        const char* Name;
        std::function<void()> Change;
        Vec3 Screen;
        // Whether the change must give the projection a new revision.
        bool bRevised = true;
    };
    // Each change builds on those before it. The rig moved by 5.625 puts the origin 540 pixels to
    // the left; the half turn then sets the eye on the far side, looking back, and the origin goes
    // to the right edge. At distance 20 the 540 pixels shrink to 270. A view of 53.13 degrees has
    // a half height of half the distance, which doubles the offset to 540 again.
    const FCase Cases[] = {
        {"as it was", [] {}, {540, 960, 10}, false},
        {"under a parent", [&] { Eye.SetParent(&Rig); }, {540, 960, 10}, false},
        {"the parent moved",
         [&] {
             Rig.SetPosition({5.625f, 0, 0});
         },
         {0, 960, 10}},
        {"the parent turned",
         [&] {
             Rig.SetEulerAngles({0, 180, 0});
         },
         {1080, 960, 10}},
        {"moved by itself",
         [&] {
             Eye.SetLocalPosition({0, 0, -20});
         },
         {810, 960, 20}},
        {"a wider screen", [] { Application::ScreenWidth = 2160; }, {1350, 960, 20}},
        {"a narrower view", [&] { Cam.SetFieldOfView(53.130102f); }, {1620, 960, 20}},
        {"orthographic", [&] { Cam.bOrthographic = true; }, {2160, 960, 20}},
        {"a larger orthographic view", [&] { Cam.OrthographicSize = 10; }, {1620, 960, 20}},
        {"the same size again", [&] { Cam.OrthographicSize = 10; }, {1620, 960, 20}, false},
    };
    for (const FCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        // Must be read before the change, as the projection asked for afterwards already takes it
        // in.
        const std::uint64_t Before = Cam.GetProjection().Revision;
        Case.Change();
        EXPECT_THAT(Cam.WorldToScreenPoint({0, 0, 0}), IsNear(Case.Screen, 0.01f));
        EXPECT_EQ(Cam.GetProjection().Revision != Before, Case.bRevised);
    }
}

TEST_F(CameraTest, NoTwoCamerasShareTheRevisionOfAProjection) {
    Camera& Twin = AddMainCamera();
    Twin.GetTransform().SetPosition(Eye.GetPosition());
    Twin.SetFieldOfView(Cam.GetFieldOfView());
    const FCameraProjection& Own = Cam.GetProjection();
    const FCameraProjection& Other = Twin.GetProjection();
    EXPECT_EQ(Own.WorldToScreen({1, 2, 3}), Other.WorldToScreen({1, 2, 3}));
    // Both cameras give the same picture, yet a result remembered by revision alone cannot be
    // mistaken for the other camera's.
    EXPECT_NE(Own.Revision, Other.Revision);
}

TEST_F(CameraTest, RaysFanOutInPerspectiveAndRunParallelOtherwise) {
    const FRay Fanned = Cam.ScreenPointToRay({540, 1920});
    // The ray starts on the near plane, 0.3 ahead of the eye. At the top edge it climbs at 45
    // degrees, so it is 0.3 up there as well.
    EXPECT_THAT(Fanned.Origin, IsNear({0, 0.3f, -9.7f}));
    EXPECT_THAT(Fanned.Direction, IsNear({0, 0.7071f, 0.7071f}));

    Cam.bOrthographic = true;
    const FRay Parallel = Cam.ScreenPointToRay({540, 1920});
    // Without perspective the origin moves by the full half height of 5, and the direction stays
    // the camera's own.
    EXPECT_THAT(Parallel.Origin, IsNear({0, 5, -9.7f}));
    EXPECT_THAT(Parallel.Direction, IsNear({0, 0, 1}));
}

TEST_F(CameraTest, MainIsTheFirstActiveTaggedCamera) {
    Camera& Second = AddMainCamera();
    EXPECT_EQ(Camera::Main(), &Cam);
    Cam.GetObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), &Second);
    Object::DestroyImmediate(&Second.GetObject());
    // The first camera still exists but is inactive, so it does not count.
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, TheLiveShotOfHighestPriorityLeads) {
    VirtualCamera& First = AddShot(100, 30);
    VirtualCamera& Second = AddShot(10, 20);
    // Steps first, because the main camera takes over a lens only in a Step.
    const auto ShownFieldOfView = [&] {
        Step();
        return Cam.GetFieldOfView();
    };
    EXPECT_EQ(ShownFieldOfView(), 30);
    First.Priority = 10;
    EXPECT_EQ(ShownFieldOfView(), 20) << "of equals, the one enabled last";
    Object::Destroy(&Second.GetObject());
    Step();
    EXPECT_EQ(ShownFieldOfView(), 30);
    // The new lens is set and the shot disabled before any Step, so 50 never reaches the camera.
    // With no live shot left, it keeps the last lens.
    First.FieldOfView = 50;
    First.SetEnabled(false);
    EXPECT_EQ(ShownFieldOfView(), 30);
}

TEST_F(CameraTest, AShotFollowsItsTargetAndShakesOnlyThePicture) {
    VirtualCamera& Shot = AddShot(10, 20);
    Shot.GetTransform().SetEulerAngles({-15, 0, 0});
    Shot.Follow = &Object::Create("Target").GetTransform();
    Shot.Follow->SetPosition({5, 6, 0});
    // The target's place plus the offset along the world's axes; the shot's own tilt does not turn
    // the offset.
    const Vec3 Rest(5, 4, -8);
    Step();
    EXPECT_THAT(Eye.GetPosition(), IsNear(Rest));
    EXPECT_THAT(Eye.GetForward(), IsNear(Shot.GetTransform().GetForward()));

    Shot.GetComponent<CameraNoise>()->AmplitudeGain = 1;
    Step();
    EXPECT_THAT(Eye.GetPosition(), testing::AllOf(testing::Not(IsNear(Rest)), IsNear(Rest, 0.3f)));

    Shot.GetComponent<CameraNoise>()->AmplitudeGain = 0;
    // With its target gone the shot stays where it last stood. Had the shake moved the shot and
    // not just the main camera, this place would be off.
    Object::DestroyImmediate(&Shot.Follow->GetObject());
    Step();
    EXPECT_THAT(Eye.GetPosition(), IsNear(Rest));
}

TEST_F(CameraTest, AStillPictureTakesTheShotsPlaceAsTurningNoShakeWould) {
    VirtualCamera& Shot = AddShot(10, 20);
    Shot.Follow = nullptr;
    struct FCase {
        const char* Name;
        Vec3 Place, Euler;
    };
    const FCase Cases[] = {
        {"level", {1, 2, -8}, {0, 0, 0}},
        {"tilted", {-3.5f, 0.25f, -9}, {-15, 0, 0}},
        {"turned on every axis, signed zeros", {-0.f, 7, -0.f}, {30, 45, 170}},
    };
    for (const FCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        Shot.GetTransform().SetPosition(Case.Place);
        Shot.GetTransform().SetEulerAngles(Case.Euler);
        Step();
        const Transform& Held = Shot.GetTransform();
        // Compares bits because == takes 0 and -0 for equal. Adding the turned zero vector may
        // make 0 of a -0, and the eye has to show the same sign.
        EXPECT_TRUE(IsSameBits(Eye.GetPosition(), Held.GetPosition() + Held.GetRotation() * Vec3(0)));
    }
}

TEST_F(CameraTest, TheMainCameraTakesTheShotsPlaceTurnAndLensBackAfterAnythingElseChangesThem) {
    VirtualCamera& Shot = AddShot(10, 20);
    Shot.Follow = nullptr;
    const Transform& Held = Shot.GetTransform();
    Shot.GetTransform().SetPosition({1, -2, -8});
    Shot.GetTransform().SetEulerAngles({-15, 0, 0});
    Transform& Turned = Object::Create("Turned").GetTransform();
    Turned.SetPosition({3, 5, -1});
    Turned.SetEulerAngles({0, 0, 40});
    struct FCase {
        const char* Name;
        std::function<void()> Meddle;
    };
    // The cases build on each other. Under the turned parent the eye is given the shot's place and
    // turn as local values: these equal the shot's numbers but mean another place in the world, so
    // comparing local values alone would miss the change.
    const FCase Cases[] = {
        {"nothing", [] {}},
        {"moved at the root",
         [&] {
             Eye.SetPosition({4, 4, 4});
         }},
        {"turned at the root",
         [&] {
             Eye.SetEulerAngles({0, 90, 0});
         }},
        {"given another lens", [&] { Cam.SetFieldOfView(70); }},
        {"put under a turned parent", [&] { Eye.SetParent(&Turned); }},
        {"holding the shot's place under that parent", [&] { Eye.SetLocalPosition(Held.GetPosition()); }},
        {"holding the shot's turn under that parent", [&] { Eye.SetLocalRotation(Held.GetRotation()); }},
        {"taken back to the root", [&] { Eye.SetParent(nullptr); }},
    };
    for (const FCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        // Lets the camera settle on the shot first; the Step after Meddle then has to undo just
        // that change.
        Step();
        Case.Meddle();
        Step();
        EXPECT_THAT(Eye.GetPosition(), IsNear(Held.GetPosition()));
        EXPECT_THAT(Eye.GetForward(), IsNear(Held.GetForward()));
        // The forward axis alone would not show a roll, such as the parent's 40 degrees about z.
        EXPECT_THAT(Eye.GetUp(), IsNear(Held.GetUp()));
        EXPECT_EQ(Cam.GetFieldOfView(), 20);
    }
}

}  // namespace
}  // namespace Engine
