/*
 * Puts small scene components on objects in a simulated engine and checks their effect on
 * transforms, contacts, haptics and the log. A test sets fields first, then moves time on with
 * Advance or runs frames with Step, and reads the outcome. The Harness base holds shared state
 * such as the time scale and logged errors; a scale of zero separates what follows game time from
 * what runs on while paused.
 */
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"
#include "foundation/components/CameraBGPlane.h"
#include "foundation/components/CameraToggle.h"
#include "foundation/components/DisableAfterPlay.h"
#include "foundation/components/FPSDisplay.h"
#include "foundation/components/FaceToCamera.h"
#include "foundation/components/IgnoreCollisions2D.h"
#include "foundation/components/Rotate.h"
#include "foundation/components/RotateOnStart.h"
#include "foundation/components/VibroController.h"
#include "foundation/components/WithTickingCoroutine.h"
#include "platform/haptics/SimulatedHaptics.h"
#include "tests/support/PoolScene.h"
#include "tests/support/VectorMatchers.h"

#include <gmock/gmock.h>

namespace Larkspur {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

struct SceneComponentsTest : testing::Test, Harness {
    template <class T>
    static T& Make() {
        return Object::Create("Subject").AddComponent<T>();
    }
};

struct Ticker final : WithTickingCoroutine {
    void TickRoutine() override {
        // Ticks is at least 1 when compared, so the default StopAt of 0 never matches and the
        // ticker runs on.
        if (++Ticks == StopAt) {
            ToggleTickCoroutine(false);
        }
    }

    int Ticks = 0;
    int StopAt = 0;
};

TEST_F(SceneComponentsTest, TickKeepsTheIntervalItStartedWithOnGameTime) {
    auto& Subject = Make<Ticker>();
    Subject.ToggleTickCoroutine(true, 0.5f);
    Subject.TickDeltaTimeInSec = 0.1f;
    Subject.ToggleTickCoroutine(true);
    EXPECT_THAT(GetErrors(), ElementsAre("Coroutine is already running!"));
    // The samples lie 0.25 s apart. The first tick comes at 0.5 s, the delay passed in, and the
    // next at 1.5 s, so the spacing is a full second and not the 0.1 written after the start.
    for (const int Expected : {0, 1, 1, 1, 1, 2}) {
        Advance(0.25);
        EXPECT_EQ(Subject.Ticks, Expected);
    }
    Time::SetTimeScale(0);
    Advance(3);
    EXPECT_EQ(Subject.Ticks, 2);
}

TEST_F(SceneComponentsTest, TickStartsAgainAfterItStoppedItselfOrWasDeactivated) {
    auto& Subject = Make<Ticker>();
    Subject.StopAt = 2;
    Subject.ToggleTickCoroutine(true);
    Advance(5);
    EXPECT_EQ(Subject.Ticks, 2);

    Subject.ToggleTickCoroutine(true);
    Step();
    // Deactivation ends the coroutine and activation does not resume it; otherwise the next start
    // would log that it is already running.
    Subject.GetObject().SetActive(false);
    Subject.GetObject().SetActive(true);
    Subject.ToggleTickCoroutine(true, 1);
    Advance(2);
    // The start without a delay gave tick 3 within one frame; the delayed one adds ticks at 1 s
    // and 2 s, making 5.
    EXPECT_EQ(Subject.Ticks, 5);
    EXPECT_THAT(GetErrors(), IsEmpty());
}

TEST_F(SceneComponentsTest, VibrationObeysTheSwitchAndACooldownOfGameTime) {
    using enum VibroController::EVibroPower;
    using enum Platform::EHapticStrength;
    auto& Haptics = Platform::SimulatedHaptics::Get();

    VibroController::Vibrate(HEAVY);
    Advance(0.25);
    VibroController::Vibrate(LIGHT);
    Advance(0.05);
    Haptics.SetEnabled(false);
    VibroController::Vibrate(LIGHT);
    Haptics.SetEnabled(true);
    // This is still 0.3 s, the moment of the call lost to the switch. The tap shows that such a
    // call starts no cooldown, and that the one begun at 0 s is over.
    VibroController::Vibrate(MEDIUM);
    Time::SetTimeScale(0);
    Advance(1);
    VibroController::Vibrate(HEAVY);
    Time::SetTimeScale(1);
    Advance(0.3);
    VibroController::Vibrate(LIGHT);

    EXPECT_THAT(Haptics.GetTaps(), ElementsAre(Heavy, Medium, Light));
}

TEST_F(SceneComponentsTest, BackgroundPlaneFillsTheCamerasView) {
    for (const bool bOrtho : {false, true}) {
        SCOPED_TRACE(bOrtho);
        Camera& View = PoolScene::AddMainCamera();
        View.bOrthographic = bOrtho;
        View.FarClipPlane = 100;
        // The object stays inactive until the component's fields are set, because activation
        // builds the plane from them.
        View.GetObject().SetActive(false);
        auto& Background = View.GetObject().AddComponent<CameraBGPlane>();
        Background.bOrtho = bOrtho;
        Background.BGPlaneMat = Material::Create("Sky");
        View.GetObject().SetActive(true);

        const Transform& Plane = *View.GetTransform().FindChild("Gradient Plane");
        const std::vector<Vec3>& Corners = Plane.GetComponent<MeshFilter>()->SharedMesh->Vertices;
        // Corner 0 must land on the upper left of the viewport and corner 3 on the lower right, at
        // depth 99, one unit in front of the far plane at 100.
        EXPECT_THAT(View.WorldToViewportPoint(Plane.TransformPoint(Corners[0])), IsNear(Vec3(0, 1, 99)));
        EXPECT_THAT(View.WorldToViewportPoint(Plane.TransformPoint(Corners[3])), IsNear(Vec3(1, 0, 99)));
        EXPECT_FLOAT_EQ(Plane.GetComponent<Renderer>()->GetMaterial().GetVector("_SecondTextureUV").x, 1.575f);
        EXPECT_EQ(Background.BGPlaneMat->GetVector("_SecondTextureUV"), Vec4(0));

        Background.Scale = 2;
        Background.InitBackground();
        EXPECT_EQ(View.GetTransform().GetChild(1).GetLocalScale(), Vec3(2));
    }
    // Without a camera on the object, no plane is built and an error is logged.
    EXPECT_EQ(Make<CameraBGPlane>().GetTransform().GetChildCount(), 0);
    EXPECT_THAT(GetErrors(), ElementsAre("[ERROR] CameraGradientBackground must be attached to the Camera!"));
}

TEST_F(SceneComponentsTest, CameraToggleKeepsOnlyTheMainCamera) {
    Object& Main = PoolScene::AddMainCamera().GetObject();
    Object& Spare = Make<Camera>().GetObject();
    Main.AddComponent<CameraToggle>();
    Spare.AddComponent<CameraToggle>();
    Step();
    EXPECT_TRUE(Main.IsActiveSelf());
    EXPECT_FALSE(Spare.IsActiveSelf());
}

TEST_F(SceneComponentsTest, FaceToCameraTakesTheCamerasOrientation) {
    Transform& View = PoolScene::AddMainCamera().GetTransform();
    const Transform& Label = Make<FaceToCamera>().GetTransform();
    View.SetEulerAngles({30, 20, 10});
    Step();
    EXPECT_THAT(Label.GetForward(), IsNear(View.GetForward()));
    EXPECT_THAT(Label.GetUp(), IsNear(View.GetUp()));
}

// Builds a pooled effect whose full play lasts 3 / 2 + 0.5 = 2 s: duration divided by simulation
// speed, plus the delay. The flag is captured by value because the builder runs after this call
// returns.
Template Effect(bool bDestroy) {
    return {"Effect", [bDestroy](Object& Root) {
                auto& Ending = Root.AddComponent<DisableAfterPlay>();
                Ending.PS = &Root.AddComponent<ParticleSystem>();
                Ending.PS->Duration = 3;
                Ending.PS->SimulationSpeed = 2;
                Ending.Delay = 0.5f;
                Ending.bDestroy = bDestroy;
                Root.AddComponent<PoolObject>();
            }};
}

TEST_F(SceneComponentsTest, EffectEndsAFullPlayAfterItsLatestActivation) {
    for (const bool bDestroy : {false, true}) {
        Restart();
        PoolScene::AddManager({{"Fx", {Effect(bDestroy)}, 1}});
        Object& Copy = *TheObjectPool::Get("Fx");
        Advance(1);
        Copy.SetActive(false);
        Copy.SetActive(true);
        Advance(1.99);
        // By now 2.99 s have passed since the first activation but 1.99 s since the second, which
        // restarted the wait.
        EXPECT_TRUE(Copy.IsActiveSelf());
        Advance(0.01);
        EXPECT_FALSE(Copy.IsActiveSelf());
        // With bDestroy the pool can hand out an object again; after a mere deactivation Get gives
        // null.
        EXPECT_EQ(TheObjectPool::Get("Fx") != nullptr, bDestroy);
    }
}

TEST_F(SceneComponentsTest, FrameRateIsShownInItsColour) {
    struct Case {
        double Rate;
        const char* Label;
        float Red;
        float Green;
    };
    Time::SetTimeScale(0);
    // The cases straddle the borders at 15 and 25. The label drops the fraction, so 14.9 shows as
    // 14, and the rate comes from unscaled time, as game time stands still.
    for (const Case& Each : {Case{14.9, "14 FPS", 1, 0},
                             {15.1, "15 FPS", 1, 0.92156863f},
                             {24.9, "24 FPS", 1, 0.92156863f},
                             {25.1, "25 FPS", 0, 1}}) {
        Text& Label = Make<Text>();
        Label.GetObject().AddComponent<FPSDisplay>();
        Step(15, 1 / Each.Rate);
        EXPECT_EQ(Label.GetText(), Each.Label);
        EXPECT_EQ(Label.Color.R, Each.Red);
        EXPECT_EQ(Label.Color.G, Each.Green);
    }
}

struct ContactCounter final : Behaviour {
    void OnCollisionEnter2D(const Collision2D&) override { ++Contacts; }

    int Contacts = 0;
};

TEST_F(SceneComponentsTest, ListedCollidersMeetOnlyOthers) {
    std::vector<Ref<Collider2D>> Colliders;
    std::vector<ContactCounter*> Counters;
    for (int Index = 0; Index < 4; ++Index) {
        Object& Body = Make<Rigidbody2D>().GetObject();
        Colliders.emplace_back(&Body.AddComponent<CircleCollider2D>());
        Counters.push_back(&Body.AddComponent<ContactCounter>());
    }
    Object::Instantiate(Template("List", [&](Object& Root) {
        // The null entry in the middle must be skipped without losing the colliders after it.
        Root.AddComponent<IgnoreCollisions2D>().IgnoreUs = {Colliders[0], nullptr, Colliders[1], Colliders[2]};
    }));
    Advance(0.1);
    for (int Index = 0; Index < 4; ++Index) {
        // All four bodies start in the same place. Bodies 0 to 2 are listed and meet body 3 alone;
        // body 3 is unlisted and meets all three.
        EXPECT_EQ(Counters[Index]->Contacts, Index < 3 ? 1 : 3);
    }
}

TEST_F(SceneComponentsTest, RotateTurnsInItsSpaceWhilePaused) {
    Time::SetTimeScale(0);
    // Eight steps of 0.25 s at 45 degrees per second make 90 degrees. Pitched by 90, the object's
    // up lies along world Z, so a turn about world Z leaves it there, while a turn about its own Z
    // swings it to -X.
    for (const auto& [Space, Up] : {std::pair{ESpace::World, Vec3(0, 0, 1)}, {ESpace::Self, Vec3(-1, 0, 0)}}) {
        auto& Spinner = Make<Rotate>();
        Spinner.GetTransform().SetEulerAngles({90, 0, 0});
        Spinner.RotateSpeed = {0, 0, 45};
        Spinner.Space = Space;
        Step(8, 0.25);
        EXPECT_THAT(Spinner.GetTransform().GetUp(), IsNear(Up));
    }
    auto& Still = Make<Rotate>();
    Step();
    // After a first frame at the default speed, a speed given later no longer starts a turn.
    Still.RotateSpeed = {0, 0, 45};
    Step();
    EXPECT_EQ(Still.GetTransform().GetRotation(), NoRotation);
}

TEST_F(SceneComponentsTest, RotateOnStartStaysWithinItsRange) {
    struct Case {
        bool bRandom;
        bool bNegatives;
        float Least;
    };
    for (const Case& Each : {Case{false, true, 40}, {true, false, 0}, {true, true, -40}}) {
        std::vector<float> Turns;
        for (int Draw = 0; Draw < 100; ++Draw) {
            auto& Subject = Make<RotateOnStart>();
            Subject.bRandomBetween = Each.bRandom;
            Subject.bUseNegativesInRandom = Each.bNegatives;
            Subject.Angles = {0, 0, 40};
            // Two frames are run so that a turn repeated per frame would show as 80 in the fixed
            // case.
            Step(2);
            Turns.push_back(SignedAngle({1, 0}, Subject.GetTransform().GetRight()));
        }
        EXPECT_NEAR(std::ranges::min(Turns), Each.Least, 4);
        EXPECT_NEAR(std::ranges::max(Turns), 40, 4);
    }
}

}  // namespace
}  // namespace Larkspur
