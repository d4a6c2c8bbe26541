/*
 * Drives one button through simulated presses, moves and taps, and checks its scale feedback, its
 * click and double-click listeners and its attention animation. The tests advance time in exact
 * portions, so their numbers pin down how long each animation lasts. Setting the time scale to
 * zero shows which animations run on real time and which wait for the game.
 */
#include "engine/render/Animator.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/ScrollRect.h"
#include "tests/ui/framework/CanvasFixture.h"
#include "ui/framework/ButtonAnimation.h"
#include "ui/framework/ClickListener.h"
#include "ui/framework/DoubleClickListener.h"
#include "ui/framework/NeedClickButton.h"
#include "ui/framework/UIButtonClick.h"

using namespace Engine;

namespace Larkspur {
namespace {

struct Buttons : CanvasFixture {
    // CenterBox is 200 wide around x = 540, so x = 100 is well to its left at the same height.
    static constexpr Vec2 OffTheButton{100, 960};

    Button& Control = UiKit::AddButton(Screen, "Button", CenterBox);
    Object& Owner = Control.GetObject();
    ButtonAnimation& Feedback = *Control.GetComponent<ButtonAnimation>();
    EventSystem& Events = EventSystem::Get();

    // Leaves the pointer down at the full shrink, so the caller decides how the press ends.
    void PressFully() {
        Events.Press(ScreenCenter);
        Advance(0.2);
        EXPECT_FLOAT_EQ(ScaleOf(Control), 0.95f);
    }
};

TEST_F(Buttons, PressFeedbackShrinksAndOvershootsWhilePaused) {
    Time::SetTimeScale(0);
    PressFully();
    Events.Release();
    // The release takes 0.3 seconds in all: 1.03 at 0.18, back to 1 after another 0.12.
    Advance(0.18);
    EXPECT_NEAR(ScaleOf(Control), 1.03f, 1e-4f);
    EXPECT_TRUE(Feedback.IsTweeningInProgress());
    Advance(0.12);
    EXPECT_FLOAT_EQ(ScaleOf(Control), 1);
    EXPECT_FALSE(Feedback.IsTweeningInProgress());

    // Without the scale-up, a release leaves the button at its pressed size.
    Feedback.isScaleUp = false;
    PressFully();
    Events.Release();
    Advance(1);
    EXPECT_FLOAT_EQ(ScaleOf(Control), 0.95f);
}

TEST_F(Buttons, SlidingOffRestoresTheScaleOnGameTimeWithoutARelease) {
    Time::SetTimeScale(0);
    PressFully();
    Events.Move(OffTheButton);
    Events.Release();
    // A whole second changes nothing here: unlike the press and release feedback, this way back
    // waits for game time.
    Advance(1);
    EXPECT_FLOAT_EQ(ScaleOf(Control), 0.95f);

    Time::SetTimeScale(1);
    Advance(0.1);
    EXPECT_FLOAT_EQ(ScaleOf(Control), 1);
}

TEST_F(Buttons, DraggingOffKeepsThePressUntilTheRelease) {
    // With a ScrollRect above the button, the same move counts as a drag and no longer ends the
    // press.
    Screen.AddComponent<ScrollRect>();
    PressFully();
    Events.Move(OffTheButton);
    Advance(1);
    EXPECT_FLOAT_EQ(ScaleOf(Control), 0.95f);

    Events.Release();
    Advance(0.18);
    EXPECT_NEAR(ScaleOf(Control), 1.03f, 1e-4f);
}

TEST_F(Buttons, AClickHandlerListensOnceAndOnlyWhileEnabled) {
    // A handler without a Button beside it adds nothing to the log counts below.
    Object::Create("NoButton").AddComponent<UIButtonClick>();
    auto& Handler = Owner.AddComponent<UIButtonClick>();
    // The counts are cumulative: the tap while disabled adds nothing, and a handler that
    // subscribed again without letting go first would bring the last count to 3.
    for (const auto& [bEnabled, Warnings] : {std::pair{true, 1}, {false, 1}, {true, 2}}) {
        Handler.SetEnabled(bEnabled);
        Finger::Tap(Control);
        EXPECT_EQ(CountLogs("Implement method in inherited scripts..."), Warnings);
    }
}

TEST_F(Buttons, ADoubleClickIsTwoClicksWithinHalfASecond) {
    int Clicks = 0;
    int DoubleClicks = 0;
    Owner.AddComponent<ClickListener>().EventOnClick.Add([&] { ++Clicks; });
    Owner.AddComponent<DoubleClickListener>().EventDoubleClick.Add([&] { ++DoubleClicks; });
    // The second click, 0.4 after the first, completes a pair and uses it up, so the third starts
    // afresh although only 0.1 has passed. The fourth comes 0.6 later, too late, and becomes the
    // first of the pair that the fifth completes.
    for (const auto& [Pause, Expected] : {std::pair{0.0, 0}, {0.4, 1}, {0.1, 1}, {0.6, 1}, {0.4, 2}}) {
        Advance(Pause);
        Finger::Tap(Control);
        EXPECT_EQ(DoubleClicks, Expected) << "click " << Clicks;
    }
    EXPECT_EQ(Clicks, 5);
}

TEST_F(Buttons, TheAttentionAnimationRestsThroughAPressAndCanEndForGood) {
    auto& Attention = Owner.AddComponent<NeedClickButton>();
    const Animator& Pulse = *(Attention.ButtonAnimator = &Owner.AddComponent<Animator>());
    Attention.ButtonAnimation = &Feedback;
    auto& Trigger = Owner.AddComponent<EventTrigger>();
    Trigger.OnDown.Add(&Attention, &NeedClickButton::OnButtonDown);
    Trigger.OnUp.Add(&Attention, &NeedClickButton::OnButtonUp);

    Finger::Tap(Control);
    // The pulse returns between 0.25 and 0.3 seconds after the tap, about when the release
    // feedback settles.
    Advance(0.25);
    EXPECT_FALSE(Pulse.IsEnabled());
    Advance(0.05);
    EXPECT_TRUE(Pulse.IsEnabled());

    Finger::Tap(Control);
    // The first tap's resumption is still pending here; neither it nor another tap may bring the
    // pulse back, only TurnOn.
    Attention.TurnOffForever();
    Finger::Tap(Control);
    Advance(1);
    EXPECT_FALSE(Pulse.IsEnabled());
    Attention.TurnOn();
    EXPECT_TRUE(Pulse.IsEnabled());
}

}  // namespace
}  // namespace Larkspur
