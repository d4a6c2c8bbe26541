/*
 * Builds each tween from a function that reads a start value and one that writes a step, and hands
 * both to PlayValue or PlayProperty, which wrap them in a ValueTrack and pass it to the
 * TweenPlayer. Nothing is read from the target in the call itself: the track reads the start when
 * it begins, after any delay. Each step is then worked out from that start and the eased amount,
 * not from the step before, so errors do not add up. DelayedCall plays a bare track instead, and
 * Kill and Complete reach running tracks through the player, by target.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/PortableMath.h"
#include "engine/core/Transform.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/ValueTrack.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine::Tweens {
namespace {

// A setter as a type of its own, so that each step of a tween calls it directly rather than through a member pointer.
template <auto Setter>
constexpr auto Setting = [](auto& Target, const auto& Value) { (Target.*Setter)(Value); };

// Swings go forwards and backwards in turn, and each is smaller than the one before.
float PunchOffset(float Amount, int Swings, float Elasticity) {
    // Some eases go below 0 or above 1; the offset is 0 there too, so the value lies at rest
    // outside the swings.
    if (Amount <= 0 || Amount >= 1) {
        return 0;
    }
    const float Position = Amount * Swings;
    // Each swing is half a sine wave, and the floor counts the swings already done. With 4 swings,
    // an Amount of 0.375 gives Position 1.5: the sine is -1 and the size 1 - 1/4, so Wave is
    // -0.75, and an Elasticity of 0.5 makes it -0.375.
    const float Wave = Sin(Position * std::numbers::pi_v<float>) * (1 - std::floor(Position) / Swings);
    return Wave < 0 ? Wave * Clamp01(Elasticity) : Wave;
}

// Each step reads the whole position again and changes one axis, so tweens on the other axes, or
// code that sets them, can run at the same time.
Tween LocalMoveOnAxis(Transform& Target, int Axis, float To, float Duration) {
    const auto Get = [Axis](const Transform& Moved) { return Moved.GetLocalPosition()[Axis]; };
    return PlayProperty(Target, To, Duration, Get, [Axis](Transform& Moved, float Value) {
        Vec3 Position = Moved.GetLocalPosition();
        Position[Axis] = Value;
        Moved.SetLocalPosition(Position);
    });
}

// The turn about z that takes the up axis to Heading: the half-way vector between the two, made of square roots and
// quotients alone. Of its two equal forms, the one that adds numbers of one sign keeps its precision. Straight down
// is half a turn to the left, and no heading is no turn. Inline in each step of a path, where a call would cost a sixth
// as much again.
[[gnu::always_inline]] inline Quat TurnUpAlong(Vec2 Heading) {
    const float Length = std::sqrt(SqrLength(Heading));
    // A heading this short has no usable direction, and a zero one would make Norm zero and the
    // quotients below undefined.
    if (Length < 1e-15f) {
        return NoRotation;
    }
    const bool bAhead = Heading.y >= 0;
    // W and Z are the cosine and sine of half the turn, before scaling. A heading of (1, 0) gives
    // W 1 and Z -1, a quarter turn clockwise; (0, -1) gives W 0 and Z 2, which is half a turn.
    const float W = bAhead ? Length + Heading.y : std::abs(Heading.x);
    const float Z = bAhead ? -Heading.x : (Heading.x > 0 ? Heading.y - Length : Length - Heading.y);
    const float Norm = std::sqrt(W * W + Z * Z);
    return {W / Norm, 0, 0, Z / Norm};
}

// Place and Pose are template arguments and each mode has its own writer, so that a step calls them directly and
// makes no choice.
template <void (Transform::*Place)(const Vec3&), void (Transform::*Pose)(const Vec3&, const Quat&)>
Tween FollowPath(Transform& Target, std::span<const Vec3> Waypoints, float Duration, int Subdivisions, EPathMode Mode) {
    // Without waypoints no track is made, and the caller gets an empty Tween.
    if (Waypoints.empty()) {
        return {};
    }
    CatmullRomPath Route(Waypoints, Subdivisions);
    if (Mode == EPathMode::TopDown2D) {
        // PlayValue needs something to read, but the writer ignores it: the path starts at its
        // first waypoint, wherever the target stands.
        return PlayValue(Target, Duration, &Transform::GetLocalPosition,
                         [Route = std::move(Route)](Transform& Moved, const Vec3&, float Amount) {
                             const CatmullRomPath::FCourse Course = Route.GetCourse(Amount);
                             (Moved.*Pose)(Course.Point, TurnUpAlong(Course.Heading));
                         });
    }
    return PlayValue(Target, Duration, &Transform::GetLocalPosition,
                     [Route = std::move(Route)](Transform& Moved, const Vec3&, float Amount) {
                         (Moved.*Place)(Route.GetPoint(Amount));
                     });
}

}  // namespace

Tween Move(Transform& Target, const Vec3& To, float Duration) {
    return PlayProperty(Target, To, Duration, &Transform::GetPosition, Setting<&Transform::SetPosition>);
}

Tween LocalMove(Transform& Target, const Vec3& To, float Duration) {
    return PlayProperty(Target, To, Duration, &Transform::GetLocalPosition, Setting<&Transform::SetLocalPosition>);
}

Tween LocalMoveX(Transform& Target, float To, float Duration) {
    return LocalMoveOnAxis(Target, 0, To, Duration);
}

Tween LocalMoveY(Transform& Target, float To, float Duration) {
    return LocalMoveOnAxis(Target, 1, To, Duration);
}

Tween Scale(Transform& Target, const Vec3& To, float Duration) {
    return PlayProperty(Target, To, Duration, &Transform::GetLocalScale, Setting<&Transform::SetLocalScale>);
}

Tween Scale(Transform& Target, float To, float Duration) {
    // The start may differ from axis to axis; the end is the same on all three.
    return Scale(Target, Vec3(To), Duration);
}

// From 170 to -170 degrees the difference is -340. Shortest wraps it to 20, while FullTurns keeps
// it and goes the long way. The start is wrapped in both modes, so a full turn is counted from the
// wrapped angle.
FTurn ReadLocalTurn(const Transform& Target, const Vec3& ToDegrees, ERotateMode Mode) {
    const Vec3 From = WrappedAngles(Target.GetLocalEulerAngles());
    return {From, Mode == ERotateMode::Shortest ? WrappedAngles(ToDegrees - From) : ToDegrees - From};
}

Tween LocalRotate(Transform& Target, const Vec3& ToDegrees, float Duration, ERotateMode Mode) {
    const auto Read = [ToDegrees, Mode](const Transform& Turned) { return ReadLocalTurn(Turned, ToDegrees, Mode); };
    // The end is From + By rather than ToDegrees itself: in the example of 170 and 20 it is 190,
    // the same direction as -170. PlayProperty would write ToDegrees at the end and subtract
    // without wrapping.
    return PlayValue(Target, Duration, Read, [](Transform& Turned, const FTurn& Turn, float Amount) {
        Turned.SetLocalEulerAngles(Turn.From + Turn.By * Amount);
    });
}

Tween PunchScale(Transform& Target, const Vec3& Strength, float Duration, int Vibrato, float Elasticity) {
    // A Vibrato of 10 over 0.3 seconds makes 3 swings. A whole number lets the last swing end at
    // rest, and at least one keeps PunchOffset from dividing by zero.
    const int Swings = std::max(1, RoundToInt(Vibrato * Duration));
    return PlayValue(Target, Duration, &Transform::GetLocalScale,
                     [Strength, Swings, Elasticity](Transform& Punched, const Vec3& Rest, float Amount) {
                         // Added to the scale read at the start, not to the current one, so the
                         // swings do not pile up.
                         Punched.SetLocalScale(Rest + Strength * PunchOffset(Amount, Swings, Elasticity));
                     });
}

Tween Path(Transform& Target, std::span<const Vec3> Waypoints, float Duration, int Subdivisions, EPathMode Mode) {
    // The first setter serves Free and leaves the rotation alone; the second serves TopDown2D and
    // writes both at once.
    return FollowPath<&Transform::SetPosition, &Transform::SetPositionAndRotation>(Target, Waypoints, Duration,
                                                                                   Subdivisions, Mode);
}

Tween LocalPath(Transform& Target, std::span<const Vec3> Waypoints, float Duration, int Subdivisions, EPathMode Mode) {
    return FollowPath<&Transform::SetLocalPosition, &Transform::SetLocalPositionAndRotation>(
        Target, Waypoints, Duration, Subdivisions, Mode);
}

Tween AnchoredMove(RectTransform& Target, Vec2 To, float Duration) {
    return PlayProperty(Target, To, Duration, &RectTransform::GetAnchoredPosition,
                        Setting<&RectTransform::SetAnchoredPosition>);
}

Tween Fade(Graphic& Target, float ToAlpha, float Duration) {
    // Only the alpha is read and written, so the other channels can change while the fade runs.
    const auto Get = [](const Graphic& Faded) { return Faded.Color.A; };
    return PlayProperty(Target, ToAlpha, Duration, Get, [](Graphic& Faded, float Alpha) { Faded.Color.A = Alpha; });
}

Tween Fade(CanvasGroup& Target, float ToAlpha, float Duration) {
    const auto Set = [](CanvasGroup& Faded, float Alpha) { Faded.Alpha = Alpha; };
    // The getter is a pointer to a data member, which std::invoke reads as it would call a
    // function.
    return PlayProperty(Target, ToAlpha, Duration, &CanvasGroup::Alpha, Set);
}

Tween Fill(Image& Target, float To, float Duration) {
    return PlayProperty(Target, To, Duration, &Image::GetFillAmount, Setting<&Image::SetFillAmount>);
}

Tween SliderValue(Slider& Target, float To, float Duration) {
    return PlayProperty(Target, To, Duration, &Slider::GetValue, Setting<&Slider::SetValue>);
}

Tween ScrollHorizontal(ScrollRect& Target, float ToNormalized, float Duration) {
    return PlayProperty(Target, ToNormalized, Duration, &ScrollRect::GetHorizontalNormalizedPosition,
                        Setting<&ScrollRect::SetHorizontalNormalizedPosition>);
}

// The delay is the duration of a track whose Apply does nothing, and Function is its completion
// callback. Target only ties the call to a lifetime: the track is active only while Target is
// alive.
Tween DelayedCall(const Component& Target, float Delay, Tween::Callback Function) {
    return TweenPlayer::Get().Play(Target, std::make_shared<TweenTrack>(Target, Delay)).OnComplete(std::move(Function));
}

void Kill(const Component* Target) {
    // EndAll takes a reference, so null is turned away here. Kill only marks the tracks, and the
    // target keeps the values it has reached.
    if (Target) {
        TweenPlayer::Get().EndAll(*Target, &TweenTrack::Kill);
    }
}

void Complete(const Component* Target) {
    if (Target) {
        TweenPlayer::Get().EndAll(*Target, &TweenTrack::Complete);
    }
}

}  // namespace Engine::Tweens
