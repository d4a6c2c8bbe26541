/*
 * Checks tweens from their eases and callbacks to loops, sequences, paths and the shortcuts for
 * interface controls. TweenTest offers two transforms to move, and a string to which the callbacks
 * made by Record add their marks, so that one comparison shows which callbacks ran, how often and
 * in what order. Tests start tweens, move time on with Step for single frames or Advance for a
 * span of seconds, and compare positions. Many use Slide, whose linear ease lets a midway value be
 * read off the elapsed share.
 */
#include "engine/assets/AnimationCurve.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Engine {
namespace {

// For values caught midway. End values are mostly compared exactly, since a finished tween sets
// its target value itself.
constexpr float Near = 1e-4f;

struct TweenTest : testing::Test, Harness {
    Transform& A = Object::Create("A").GetTransform();
    Transform& B = Object::Create("B").GetTransform();
    std::string Calls;

    Tween::Callback Record(char Mark) {
        return [this, Mark] { Calls += Mark; };
    }
    static Tween Slide(Transform& Target, float To, float Duration) {
        return Tweens::LocalMoveX(Target, To, Duration).SetEase(EEase::Linear);
    }
    static float X(const Transform& Target) { return Target.GetLocalPosition().x; }
};

TEST(Ease, MatchesTheStandardCurves) {
    struct FCase {
        // The In form; its Out and InOut forms must follow it directly in EEase, because the test
        // reaches them as In + 1 and In + 2.
        EEase In;
        float InAtQuarter, OutAtQuarter, InOutAtFifth;
    };
    for (const FCase& Case : std::initializer_list<FCase>{{EEase::InSine, 0.076120f, 0.382683f, 0.095492f},
                                                          {EEase::InQuad, 0.0625f, 0.4375f, 0.08f},
                                                          {EEase::InCubic, 0.015625f, 0.578125f, 0.032f},
                                                          {EEase::InQuart, 0.003906f, 0.683594f, 0.0128f},
                                                          {EEase::InQuint, 0.000977f, 0.762695f, 0.00512f},
                                                          {EEase::InExpo, 0.005524f, 0.823223f, 0.007813f},
                                                          {EEase::InCirc, 0.031754f, 0.661438f, 0.041742f},
                                                          {EEase::InBack, -0.064137f, 0.817410f, -0.092556f},
                                                          {EEase::InElastic, -0.005524f, 0.911612f, -0.003906f},
                                                          {EEase::InBounce, 0.027344f, 0.472656f, 0.11375f}}) {
        const int In = static_cast<int>(Case.In);
        SCOPED_TRACE(In);
        EXPECT_NEAR(EvaluateEase(Case.In, 0.25f), Case.InAtQuarter, 1e-5);
        EXPECT_NEAR(EvaluateEase(EEase(In + 1), 0.25f), Case.OutAtQuarter, 1e-5);
        // InOut plays the In form at double pace and half height: for InQuad at 0.2 that is 0.4
        // squared, halved, or 0.08. Its second half mirrors the first, so the value at 0.8 is 1
        // minus the one at 0.2.
        EXPECT_NEAR(EvaluateEase(EEase(In + 2), 0.2f), Case.InOutAtFifth, 1e-5);
        EXPECT_NEAR(EvaluateEase(EEase(In + 2), 0.8f), 1 - Case.InOutAtFifth, 1e-5);
        EXPECT_EQ(EvaluateEase(Case.In, 0), 0);
        EXPECT_EQ(EvaluateEase(EEase(In + 1), 1), 1);
    }
}

TEST_F(TweenTest, UsesTheDefaultEaseOrACurveAndEndsOnItsLastFrame) {
    // Makes the tweens start at a time other than zero, so that rounding in the elapsed time could
    // show as a frame too many or too few.
    Step(7);
    const Tween Plain = Tweens::LocalMoveX(A, 0.7f, 0.5f).OnComplete(Record('a'));
    Tweens::LocalMoveX(B, 10, 0.5f).SetEase(AnimationCurve::Linear(0, 0, 1, 2)).OnComplete(Record('b'));
    // Half a second is 30 frames, so this is the middle. The default ease has covered 0.75 of the
    // way there, and the curve, which climbs to 2, is at 1 and so already at the full 10.
    Step(15);
    EXPECT_NEAR(X(A), 0.75f * 0.7f, Near);
    EXPECT_NEAR(X(B), 10, Near);
    Step(14);
    // After 29 frames the tween must still run; the 30th ends it.
    EXPECT_TRUE(Plain.IsActive());
    Step();
    EXPECT_EQ(Calls, "ab");
    EXPECT_EQ(X(A), 0.7f);
    EXPECT_FALSE(Plain.IsActive());
}

TEST_F(TweenTest, StartsFromTheValueItFindsAfterItsDelay) {
    Slide(A, 20, 1).SetDelay(0.5f).OnStart(Record('s')).OnUpdate(Record('u')).OnComplete(Record('c'));
    Step(1, 0.25);
    // Moved during the delay, so the tween has to start from 10 and not from the 0 it was created
    // at. With 0.5 of its second gone after the next frame, it stands at 15; y stays untouched.
    A.SetLocalPosition({10, 3, 0});
    EXPECT_EQ(Calls, "");
    Step(1, 0.75);
    EXPECT_EQ(A.GetLocalPosition(), Vec3(15, 3, 0));
    // The first of these frames finishes the tween and the second must add nothing, so there are
    // two updates and one completion.
    Step(2, 0.75);
    EXPECT_EQ(Calls, "suuc");
}

// Most tracks take a short way through a play once begun; an OnUpdate callback, even one that does nothing, sends a
// twin the general way. Settings changed after the start send the first the general way too.
TEST_F(TweenTest, APlainTweenPlaysAsATwinWithACallbackDoesInEveryFrame) {
    // Ends at 3, so a tween given this curve overshoots its target; a changed ease that is ignored
    // shows at once.
    const AnimationCurve Steep = AnimationCurve::Linear(0, 0, 1, 3);
    struct FCase {
        const char* Name;
        Tween (*Start)(Transform&);
        // Applied to both tweens in mid-play; null where the case changes nothing.
        void (*Change)(Tween&, const AnimationCurve&);
    };
    for (const FCase& Case : std::initializer_list<FCase>{
             {"default ease", [](Transform&T) { return Tweens::LocalMoveX(T, 7, 0.9f); }, nullptr},
             {"delayed, curved ease",
              [](Transform&T) { return Tweens::LocalMoveX(T, -3, 0.7f).SetEase(EEase::InQuint).SetDelay(0.3f); },
              nullptr},
             {"cycles", [](Transform&T) { return Slide(T, 5, 0.4f).SetLoops(3); }, nullptr},
             {"curve later", [](Transform&T) { return Slide(T, 5, 1.1f); },
              [](Tween&Handle, const AnimationCurve&Curve) { Handle.SetEase(Curve); }},
             {"yoyo later", [](Transform&T) { return Slide(T, 5, 0.5f); },
              [](Tween&Handle, const AnimationCurve&) { Handle.SetLoops(3, ELoop::Yoyo); }}}) {
        SCOPED_TRACE(Case.Name);
        // Both begin at the same x, since the last case left them elsewhere.
        A.SetLocalPosition({1, 0, 0});
        B.SetLocalPosition({1, 0, 0});
        Tween Plain = Case.Start(A);
        Tween Twin = Case.Start(B).OnUpdate([] {});
        for (int Frame = 0; Frame < 120; ++Frame) {
            // About 0.34 seconds in, while the tweens that get a change are still in their first
            // cycle.
            if (Frame == 20 && Case.Change) {
                Case.Change(Plain, Steep);
                Case.Change(Twin, Steep);
            }
            // Frames last from 13 to 21 milliseconds in turn. The 120 frames make 2.04 seconds,
            // enough for the longest case, three cycles of 0.5.
            Step(1, 0.013 + 0.002 * (Frame % 5));
            // Compares bits, so even a difference in rounding between the two ways fails.
            ASSERT_TRUE(IsSameBits(A.GetLocalPosition(), B.GetLocalPosition())) << Frame;
        }
        EXPECT_FALSE(Plain.IsActive());
    }
}

TEST_F(TweenTest, AnOnUpdateGivenAfterTheStartIsCalled) {
    Tween Handle = Slide(A, 10, 1);
    Advance(0.5);
    Handle.OnUpdate(Record('u'));
    Step(2);
    EXPECT_EQ(Calls, "uu");
}

TEST_F(TweenTest, OnlyRealTimeTweensAndDelaysRunWhilePaused) {
    Time::SetTimeScale(0);
    // Lets real time run 3 seconds ahead of game time, so that a start taken from the wrong clock
    // would show.
    Advance(3);
    Slide(A, 10, 1).OnStart(Record('s'));
    // The clock is set after the delay yet rules it too: of the 1.5 real seconds one goes to the
    // delay and half a one to the slide.
    Slide(B, 10, 1).SetDelay(1).SetClock(EClock::Unscaled);
    Advance(1.5);
    EXPECT_EQ(Calls, "");
    EXPECT_NEAR(X(B), 5, Near);
    Time::SetTimeScale(1);
    Advance(0.5);
    EXPECT_NEAR(X(A), 5, Near);
    EXPECT_EQ(X(B), 10);
}

TEST_F(TweenTest, KillingStopsItWhereItStandsAndCompletingJumpsToTheEnd) {
    struct FCase {
        const char* Name;
        void (*End)(Tween, Transform&);
        float X;
        const char* Calls;
    };
    for (const FCase& Case : std::initializer_list<FCase>{
             {"kill", [](Tween Handle, Transform&) { Handle.Kill(); }, 5, "o"},
             {"complete", [](Tween Handle, Transform&) { Handle.Complete(); }, 10, "co"},
             {"kill target", [](Tween, Transform&Target) { Tweens::Kill(&Target); }, 5, "o"},
             {"complete target", [](Tween, Transform&Target) { Tweens::Complete(&Target); }, 10, "co"}}) {
        SCOPED_TRACE(Case.Name);
        Calls.clear();
        A.SetLocalPosition({});
        const Tween Handle = Slide(A, 10, 1).OnComplete(Record('c'));
        // Aimed at B, so ending A's tweens must leave it alone: its mark comes in every case.
        // Where completion is asked for, c precedes it, because the jump calls OnComplete at once.
        Tweens::DelayedCall(B, 1, Record('o'));
        Advance(0.5);
        Case.End(Handle, A);
        // A second ending must do nothing; otherwise Calls would hold a second c.
        Case.End(Handle, A);
        Advance(1);
        EXPECT_NEAR(X(A), Case.X, Near);
        EXPECT_EQ(Calls, Case.Calls);
    }
}

TEST_F(TweenTest, ACallbackMayKillDestroyAndStartOthersInTheSameUpdate) {
    Transform& Doomed = Object::Create("Doomed").GetTransform();
    // This tween was started first, so its callback runs while the other two are still due in the
    // same update. It kills one, destroys the other's target and starts 50 more, which is enough
    // to make a growing list move its elements while it is being walked.
    Slide(A, 1, 1).OnComplete([&] {
        Tweens::Kill(&B);
        Object::DestroyImmediate(&Doomed.GetObject());
        for (int Count = 0; Count < 50; ++Count) {
            Slide(A, 2, 1);
        }
    });
    Slide(B, 1, 1).OnComplete(Record('b'));
    const Tween Orphan = Slide(Doomed, 1, 1).OnComplete(Record('d'));
    Advance(1);
    // The new tweens wait for the next update: in this one A stays at its exact end value.
    EXPECT_EQ(X(A), 1);
    EXPECT_FALSE(Orphan.IsActive());
    Advance(1);
    EXPECT_EQ(X(A), 2);
    // Neither the killed tween nor the one whose target was destroyed may call OnComplete.
    EXPECT_EQ(Calls, "");
}

TEST_F(TweenTest, LoopsRestartOrRunBackAndCompleteOnce) {
    Slide(A, 10, 1).SetLoops(2).OnComplete(Record('a'));
    Slide(B, 10, 1).SetLoops(2, ELoop::Yoyo).OnComplete(Record('b'));
    Advance(1.25);
    // A quarter into the second cycle, the restarting tween is at 2.5 again and the one running
    // back has come from 10 down to 7.5.
    EXPECT_NEAR(X(A), 2.5f, Near);
    EXPECT_NEAR(X(B), 7.5f, Near);
    Advance(2);
    EXPECT_EQ(X(A), 10);
    // After an even number of yoyo cycles the end is where it started.
    EXPECT_EQ(X(B), 0);
    EXPECT_EQ(Calls, "ab");
}

TEST_F(TweenTest, ASequencePlaysItsStepsOnItsOwnClockInEveryCycle) {
    Time::SetTimeScale(0);
    // Append starts after everything so far and Join alongside the last step. A moves in second 0
    // to 1, B in 0 to 2, second 2 to 3 is empty, and A moves again in 3 to 4. The steps keep the
    // default clock, which stands still here, so the sequence's own clock has to drive them.
    Sequence(A)
        .Append(Slide(A, 10, 1).OnComplete(Record('1')))
        .Join(Slide(B, 4, 2))
        .AppendInterval(1)
        .Append(Slide(A, 20, 1).OnComplete(Record('2')))
        .SetLoops(2)
        .SetClock(EClock::Unscaled)
        .OnComplete(Record('c'));
    for (int Cycle = 0; Cycle < 2; ++Cycle) {
        // Looks at the middle of each second, then steps over its other half. The second cycle
        // must show the same numbers, so each one starts A and B from their first places again.
        for (const Vec2 Expected : {Vec2(5, 1), Vec2(10, 3), Vec2(10, 4), Vec2(15, 4)}) {
            Advance(0.5, 0.1);
            EXPECT_NEAR(X(A), Expected.x, Near);
            EXPECT_NEAR(X(B), Expected.y, Near);
            Step(1, 0.5);
        }
    }
    EXPECT_EQ(Calls, "1212c");
}

TEST_F(TweenTest, KillingASequenceFromAStepStopsTheRest) {
    Sequence(A).Append(Tweens::DelayedCall(B, 1, [&] { Tweens::Kill(&A); })).Append(Slide(B, 10, 1));
    // A single frame spans the end of both steps, so the kill in the first must stop the second
    // within the same update.
    Step(1, 5);
    EXPECT_EQ(X(B), 0);
}

TEST_F(TweenTest, APunchSwingsOutAndReturnsToItsStart) {
    struct FCase {
        int Vibrato;
        // The smallest scale reached. With one swing the scale only goes out to 3 and back to 2;
        // with four it also swings below 2, by half a unit times the elasticity: 2 - 0.5 or 2 -
        // 0.25.
        float Elasticity, Lowest;
    };
    for (const FCase& Case : {FCase{1, 1, 2}, FCase{4, 1, 1.5f}, FCase{4, 0.5f, 1.75f}}) {
        A.SetLocalScale(Vec3(2));
        // Holds the lowest scale in x and the highest in y, both starting from the resting 2.
        Vec2 Range(2);
        Tweens::PunchScale(A, {1, 1, 0}, 0.5f, Case.Vibrato, Case.Elasticity).OnUpdate([&] {
            Range = {std::min(Range.x, A.GetLocalScale().x), std::max(Range.y, A.GetLocalScale().x)};
        });
        // Steps of a millisecond come close enough to the peaks for the tolerance below.
        Advance(0.5, 0.001);
        EXPECT_NEAR(Range.x, Case.Lowest, 1e-3);
        EXPECT_NEAR(Range.y, 3, 1e-3);
        EXPECT_EQ(A.GetLocalScale(), Vec3(2));
    }
}

TEST_F(TweenTest, RotatesTheShortWayOrInFullTurns) {
    Tweens::LocalRotate(A, {0, 0, 270}, 1).SetEase(EEase::Linear);
    Tweens::LocalRotate(B, {0, 0, 360}, 1, ERotateMode::FullTurns).SetEase(EEase::Linear);
    Advance(0.25);
    // The short way to 270 is 90 degrees backwards; a quarter of it is -22.5, which reads as
    // 337.5.
    EXPECT_NEAR(A.GetLocalEulerAngles().z, 337.5f, 0.01f);
    // The short way to 360 would be no turn at all.
    EXPECT_NEAR(B.GetLocalEulerAngles().z, 90, 0.01f);
}

TEST_F(TweenTest, PathsPassTheirWaypointsAtAnEvenPace) {
    const Vec3 Arch[] = {{0, 0, 0}, {2, 3, 0}, {4, 0, 0}};
    const Vec3 UnevenLine[] = {{0, 0, 0}, {2, 0, 0}, {10, 0, 0}};
    // B hangs under the moving A, yet Path works in world space, so A's movement must not show in
    // B's place.
    B.SetParent(&A);
    Tweens::LocalPath(A, Arch, 1).SetEase(EEase::Linear);
    Tweens::Path(B, UnevenLine, 1).SetEase(EEase::Linear);
    Advance(0.5);
    EXPECT_LT(glm::distance(A.GetPosition(), Arch[1]), 1e-3f);
    // The pace is even by length, not by waypoint: halfway along 10 units is x = 5, although the
    // middle waypoint is at 2.
    EXPECT_LT(glm::distance(B.GetPosition(), Vec3(5, 0, 0)), 0.05f);
    Advance(0.5);
    EXPECT_EQ(A.GetPosition(), Arch[2]);
}

TEST_F(TweenTest, OnlyATopDownPathTurnsItsTargetAlongTheWay) {
    const Vec3 Arch[] = {{0, 0, 0}, {2, 3, 0}, {4, 0, 0}};
    Tweens::Path(A, Arch, 1, Tweens::DefaultSubdivisions, EPathMode::TopDown2D).SetEase(EEase::Linear);
    Tweens::Path(B, Arch, 1).SetEase(EEase::Linear);
    Advance(0.5);
    // At the top of the arch the path runs along +x, so the up axis points there; at the end it
    // runs downwards.
    EXPECT_LT(glm::distance(A.GetUp(), Vec3(1, 0, 0)), 0.01f);
    Advance(0.5);
    EXPECT_LT(A.GetUp().y, -0.5f);
    EXPECT_EQ(B.GetRotation(), NoRotation);
}

// Headings along and across the axes, to either side, straight and nearly straight down, and none at all: the
// target's up axis points along the heading, and its point is the path's own.
TEST_F(TweenTest, ATopDownPathTurnsItsUpAxisAlongItsHeading) {
    const std::vector<std::vector<Vec3>> Routes = {{{0, 0, 0}, {0, 5, 0}, {0, -3, 0}},
                                                   {{0, 0, 0}, {-4, 0, 0}, {6, 0, 0}},
                                                   {{0, 0, 0}, {0.0003f, -5, 0}, {-0.0002f, -10, 0}},
                                                   {{1, 2, 0}, {1, 2, 0}},
                                                   {{8, 0, 0}, {8, 8, 0}, {0, 8, 0}, {-8, 8, 0}, {8, 0, 0}}};
    for (const std::vector<Vec3>& Route : Routes) {
        SCOPED_TRACE(Route.size());
        // The last route stops one frame short of its end, so its tween still runs and would move
        // A too.
        Tweens::Kill(&A);
        const CatmullRomPath Spline(Route, Tweens::DefaultSubdivisions);
        // Read right before the tween starts, with no frame between, so both count from the same
        // moment.
        const double Start = Time::GameTime();
        Tweens::Path(A, Route, 2, Tweens::DefaultSubdivisions, EPathMode::TopDown2D)
            .SetEase(EEase::Linear)
            .SetLoops(2, ELoop::Yoyo);
        // Two cycles of 2 seconds are 240 frames; the last is left out, so the tween is still
        // playing in every checked one.
        for (int Frame = 0; Frame < 239; ++Frame) {
            Step();
            const double Cycles = (Time::GameTime() - Start) / 2;
            // Works out the share as the tween does, as the points are compared exactly: 1.25
            // cycles give 0.25 in the second, which runs back and so stands at 0.75. The min keeps
            // a value that reaches 2 in the second cycle.
            const float InCycle = static_cast<float>(Cycles - std::min(1, static_cast<int>(Cycles)));
            const float Share = Cycles >= 1 ? 1 - InCycle : InCycle;
            ASSERT_EQ(A.GetPosition(), Spline.GetPoint(Share)) << Frame;
            // The path's own direction, also on the way back, where the target moves against it.
            // Taken to doubles so that the expected axis is finer than the tolerance.
            const glm::dvec2 Heading = Vec2(Spline.GetHeading(Share));
            // A route without length has no heading to normalise, and the target stays upright.
            const glm::dvec2 Up = Heading == glm::dvec2(0) ? glm::dvec2(0, 1) : glm::normalize(Heading);
            ASSERT_LT(glm::distance(glm::dvec2(Vec2(A.GetUp())), Up), 1e-6) << Frame;
            ASSERT_EQ(A.GetUp().z, 0) << Frame;
        }
    }
}

TEST_F(TweenTest, APathWithoutLengthStaysOnItsPoint) {
    const Vec3 Points[] = {{1, 2, 3}, {1, 2, 3}};
    // Without any points there is nothing to play, so the tween is never active.
    EXPECT_FALSE(Tweens::Path(A, {}, 1).IsActive());
    Tweens::Path(A, Points, 1);
    // A single point is a path as well and places its target there.
    Tweens::Path(B, std::span(Points).first(1), 1);
    Step();
    EXPECT_EQ(A.GetPosition(), Points[0]);
    EXPECT_EQ(B.GetPosition(), Points[0]);
}

TEST_F(TweenTest, APathTweenCirclesUntilPausedAndRestartsFromItsStart) {
    auto& Route = A.GetObject().AddComponent<PathTween>();
    Route.Waypoints = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {0, 0, 0}};
    Route.Duration = 4;
    Route.Restart();
    // The square has four equal sides and takes 4 seconds, one for each. After 6 seconds the
    // second lap is half done, at waypoint 2, and the paused second must not add to it.
    Advance(6);
    Route.Pause();
    Advance(1);
    EXPECT_LT(glm::distance(A.GetPosition(), Route.Waypoints[2]), 1e-3f);
    Route.Restart();
    Advance(1);
    EXPECT_LT(glm::distance(A.GetPosition(), Route.Waypoints[1]), 1e-3f);
}

TEST_F(TweenTest, ShortcutsDriveTheInterfaceControls) {
    Object& Owner = A.GetObject();
    auto& Picture = Owner.AddComponent<Image>();
    auto& Label = Owner.AddComponent<Text>();
    auto& Group = Owner.AddComponent<CanvasGroup>();
    auto& Bar = Owner.AddComponent<Slider>();
    auto& Scroll = Owner.AddComponent<ScrollRect>();
    RectTransform& Rect = RectTransform::Of(Owner);
    B.SetParent(&A);
    Scroll.Content = &RectTransform::Of(B.GetObject());
    // The horizontal position is a share of the room beyond the view, so the content needs a width
    // to scroll over.
    Scroll.Content->SetSizeDelta({500, 100});

    Tweens::AnchoredMove(Rect, {30, 40}, 1);
    Tweens::Fade(Picture, 0.1f, 1);
    Tweens::Fade(Label, 0.2f, 1);
    Tweens::Fade(Group, 0.3f, 1);
    // The picture already has a fade running; both must play side by side, neither replacing the
    // other.
    Tweens::Fill(Picture, 0.4f, 1);
    Tweens::SliderValue(Bar, 0.5f, 1);
    // With no duration the tween jumps to its value once the delay is over.
    Tweens::ScrollHorizontal(Scroll, 0.75f, 0).SetDelay(0.05f);
    Advance(1);
    EXPECT_EQ(Rect.GetAnchoredPosition(), Vec2(30, 40));
    EXPECT_EQ(Picture.Color, White.WithAlpha(0.1f));
    EXPECT_EQ(Label.Color, White.WithAlpha(0.2f));
    EXPECT_EQ(Group.Alpha, 0.3f);
    EXPECT_EQ(Picture.GetFillAmount(), 0.4f);
    EXPECT_EQ(Bar.GetValue(), 0.5f);
    EXPECT_NEAR(Scroll.GetHorizontalNormalizedPosition(), 0.75f, Near);
}

TEST_F(TweenTest, ARectangleAndItsTransformAreOneTarget) {
    RectTransform& Rect = RectTransform::Of(A.GetObject());
    const Tween Fading = Tweens::Fade(A.GetObject().AddComponent<Image>(), 0, 1);
    // One tween is started through the rectangle and one through the transform, and ending either
    // target must end both. The fade belongs to the image, so it goes on although it sits on the
    // same object.
    for (const Component* Target : std::initializer_list<const Component*>{&A, &Rect}) {
        const Tween Moving = Tweens::AnchoredMove(Rect, {1, 1}, 1);
        const Tween Scaling = Tweens::Scale(A, 2, 1);
        Tweens::Kill(Target);
        EXPECT_FALSE(Moving.IsActive() || Scaling.IsActive());
    }
    EXPECT_TRUE(Fading.IsActive());
}

}  // namespace
}  // namespace Engine
