/*
 * Swipes across a screen area and checks how the model behind it turns, coasts and stops, and when
 * a press counts as a tap or a fast rotation. Swipe spends one frame on the press and one on the
 * move, so the expected angles can be worked out frame by frame.
 */
#include "ui/framework/DragRotateTag.h"

#include "engine/physics/Collider3D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "tests/ui/framework/CanvasFixture.h"

using namespace Engine;

namespace Larkspur {
namespace {

// The camera shows one world unit in a hundred pixels, with the model in the middle of the screen.
struct DragRotate : CanvasFixture {
    Object& Model = Object::Create("Model");
    Ref<DragRotateTag> Drag;
    EventSystem& Events = EventSystem::Get();
    int Taps = 0;

    DragRotate() {
        Object& Eye = Object::Create("Camera");
        Eye.SetTag(Camera::MainTag);
        Eye.GetTransform().SetPosition({0, 5, -20});
        auto& View = Eye.AddComponent<Camera>();
        View.bOrthographic = true;
        // This is half the visible height: 19.2 units over 1920 pixels makes 100 pixels a unit.
        View.OrthographicSize = 9.6f;
        Model.GetTransform().SetPosition({0, 5, 0});
        Model.AddComponent<SphereCollider3D>();

        Object& Area = UiKit::AddRect(Screen, "Area");
        Area.AddComponent<Image>();
        Drag = &Area.AddComponent<DragRotateTag>();
        Drag->SetHeroVisual(&Model);
        Drag->OnPointerUpEvent = [this] { ++Taps; };
    }

    float Yaw() const { return Model.GetTransform().GetLocalEulerAngles().y; }

    // No frame follows the release, so the caller's next step is the first one of coasting.
    // Offsets are pixels from the screen's centre; moving left raises the yaw.
    void Swipe(float FromX, float ToX) {
        Events.Press(ScreenCenter + Vec2(FromX, 0));
        Step();
        Events.Move(ScreenCenter + Vec2(ToX, 0));
        Step();
        Events.Release();
    }
};

TEST_F(DragRotate, ADragTurnsTheModelWhichThenCoastsToAStop) {
    Swipe(0, -300);
    // The drag turns 10 degrees, then each frame keeps nine tenths of the last turn: 10 + 9 + 8.1
    // and so on approaches 10 / (1 - 0.9) = 100.
    EXPECT_NEAR(Yaw(), 10, 0.01f);
    Step();
    EXPECT_NEAR(Yaw(), 19, 0.01f);
    Advance(20);
    EXPECT_NEAR(Yaw(), 100, 0.1f);
    EXPECT_EQ(Taps, 0);
}

TEST_F(DragRotate, APressThatBarelyMovesIsATap) {
    Swipe(0, -90);
    Advance(1);
    EXPECT_EQ(Yaw(), 0);
    EXPECT_EQ(Taps, 1);
}

TEST_F(DragRotate, APressBesideTheModelOnlyStopsItUnlessTheWholeAreaCounts) {
    Swipe(0, -300);
    // This press lands three units beside the model. It ends the coasting before its first frame,
    // which would have brought the yaw to 19, and its drag turns nothing.
    Swipe(300, 0);
    Advance(1);
    EXPECT_NEAR(Yaw(), 10, 0.01f);
    EXPECT_EQ(Taps, 0);

    // Now the same swipe counts and adds its 10 degrees.
    Drag->bUseCanvasRaycater = true;
    Swipe(300, 0);
    EXPECT_NEAR(Yaw(), 20, 0.01f);

    // The model disappears while it is still coasting, and the frames that follow have to cope
    // with that.
    Object::Destroy(&Model);
    Step(2);
}

TEST_F(DragRotate, OnlyDragsInQuickSuccessionAddUpToAFastRotation) {
    int FastRotations = 0;
    Drag->EventOnFastRotation.Add([&] { ++FastRotations; });
    Drag->FastRotationThreshold = 20;  // each of these swipes adds 9
    // Pauses of 2.5 seconds keep the swipes apart, and 9 alone stays below 20. At 0.5 seconds they
    // add up, and 9 + 9 + 9 = 27 passes the threshold.
    for (const auto& [Pause, Expected] : {std::pair{2.5, 0}, {0.5, 1}}) {
        for (int Count = 0; Count < 4; ++Count) {
            Advance(Pause);
            Swipe(0, -300);
        }
        EXPECT_EQ(FastRotations, Expected);
    }
}

}  // namespace
}  // namespace Larkspur
