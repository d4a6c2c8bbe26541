#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

#include <span>

namespace Engine {

class CanvasGroup;
class Component;
class Graphic;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
class Transform;

enum class ERotateMode {
    Shortest,   // each angle takes the shorter way round
    FullTurns,  // each angle goes all the way: 360 is one full turn
};

enum class EPathMode {
    Free,       // the target is only moved, so the path may lie in any plane
    TopDown2D,  // it is also turned about z, so that its up axis points the way it goes
};

// Starts and stops tweens. The first argument is the tween's target, and durations are in seconds.
// A tween counts its time from the frame that starts it and goes on while its target is inactive. Tweens are
// applied after LateUpdate in the order they were started, so of two on one value the later wins.
namespace Tweens {

inline constexpr int DefaultSubdivisions = 10;

Tween Move(Transform& Target, const Vec3& To, float Duration);
Tween LocalMove(Transform& Target, const Vec3& To, float Duration);
Tween LocalMoveX(Transform& Target, float To, float Duration);
Tween LocalMoveY(Transform& Target, float To, float Duration);
Tween Scale(Transform& Target, const Vec3& To, float Duration);
Tween Scale(Transform& Target, float To, float Duration);
Tween LocalRotate(Transform& Target, const Vec3& ToDegrees, float Duration, ERotateMode Mode = ERotateMode::Shortest);

// The local angles that LocalRotate starts from and the turn it adds to them, read as it reads them when it begins.
struct FTurn {
    Vec3 From;
    Vec3 By;
};
FTurn ReadLocalTurn(const Transform& Target, const Vec3& ToDegrees, ERotateMode Mode);

// Swings the scale out by Strength and back to where it began. Vibrato is the number of swings a second (there is
// at least one); Elasticity, 0 to 1, is how far the backward swings go.
Tween PunchScale(Transform& Target, const Vec3& Strength, float Duration, int Vibrato, float Elasticity);

// From the first waypoint to the last along a Catmull-Rom spline, at an even pace measured over Subdivisions
// pieces per segment.
Tween Path(Transform& Target, std::span<const Vec3> Waypoints, float Duration, int Subdivisions = DefaultSubdivisions,
           EPathMode Mode = EPathMode::Free);
Tween LocalPath(Transform& Target, std::span<const Vec3> Waypoints, float Duration,
                int Subdivisions = DefaultSubdivisions, EPathMode Mode = EPathMode::Free);

Tween AnchoredMove(RectTransform& Target, Vec2 To, float Duration);
Tween Fade(Graphic& Target, float ToAlpha, float Duration);
Tween Fade(CanvasGroup& Target, float ToAlpha, float Duration);
Tween Fill(Image& Target, float To, float Duration);
Tween SliderValue(Slider& Target, float To, float Duration);
Tween ScrollHorizontal(ScrollRect& Target, float ToNormalized, float Duration);

Tween DelayedCall(const Component& Target, float Delay, Tween::Callback Function);

// Tween::Kill or Tween::Complete for every tween of the target, which may be null.
// A RectTransform and its object's Transform count as one target.
void Kill(const Component* Target);
void Complete(const Component* Target);

}  // namespace Tweens
}  // namespace Engine
