#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <span>

namespace Engine {
class Transform;
}

// Tweens of a breaking prop's pieces. A piece's way and its turn start together and last as long, so one linear track
// plays both and writes them with one setter, with the bits that a tween for each would write.
namespace Gorvane::PieceTweens {

// Tweens::LocalMove to To, linear, with Tweens::LocalRotate to ToDegrees the shorter way round, eased by TurnEase.
Engine::Tween MoveAndTurn(Engine::Transform& Part, const Engine::Vec3& To, const Engine::Vec3& ToDegrees,
                          float Duration, Engine::EEase TurnEase);
// Tweens::LocalPath through Waypoints (at least one), linear, with Tweens::LocalRotate to ToDegrees by full turns,
// eased by TurnEase.
Engine::Tween PathAndTurn(Engine::Transform& Part, std::span<const Engine::Vec3> Waypoints,
                          const Engine::Vec3& ToDegrees, float Duration, Engine::EEase TurnEase);

}  // namespace Gorvane::PieceTweens
