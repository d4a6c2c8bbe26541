#include "match/arena/PieceTweens.h"

#include "engine/core/Transform.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTrack.h"

#include <type_traits>
#include <utility>

using namespace Engine;

namespace Gorvane::PieceTweens {
namespace {

// ReadWay reads the start of the way when the track begins, as the turn's start is read; Place gives the position
// for that start and an amount. The track's own ease is linear, so the amount is the progress itself.
template <class TReadWay, class TPlace>
Tween PlayWayAndTurn(Transform& Part, float Duration, const Vec3& ToDegrees, ERotateMode Mode, EEase TurnEase,
                     TReadWay ReadWay, TPlace Place) {
    struct FStart {
        std::invoke_result_t<TReadWay, const Transform&> Way;
        Tweens::FTurn Turn;
    };
    const auto Read = [ReadWay = std::move(ReadWay), ToDegrees, Mode](const Transform& Moved) {
        return FStart{ReadWay(Moved), Tweens::ReadLocalTurn(Moved, ToDegrees, Mode)};
    };
    const auto Write = [Place = std::move(Place), TurnCurve = FindCurvedEase(TurnEase)](
                           Transform& Moved, const FStart& Start, float Amount) {
        const Vec3 Degrees = Start.Turn.From + Start.Turn.By * EvaluateEase(TurnCurve, Amount);
        Moved.SetLocalPositionAndRotation(Place(Start.Way, Amount), FromEuler(Degrees));
    };
    return PlayValue(Part, Duration, Read, Write).SetEase(EEase::Linear);
}

}  // namespace

Tween MoveAndTurn(Transform& Part, const Vec3& To, const Vec3& ToDegrees, float Duration, EEase TurnEase) {
    const auto ReadWay = [To](const Transform& Moved) {
        const Vec3 From = Moved.GetLocalPosition();
        return std::pair{From, To - From};
    };
    // A move ends on To exactly.
    const auto Place = [To](const std::pair<Vec3, Vec3>& Way, float Amount) {
        return Amount == 1 ? To : Way.first + Way.second * Amount;
    };
    return PlayWayAndTurn(Part, Duration, ToDegrees, ERotateMode::Shortest, TurnEase, ReadWay, Place);
}

Tween PathAndTurn(Transform& Part, std::span<const Vec3> Waypoints, const Vec3& ToDegrees, float Duration,
                  EEase TurnEase) {
    struct FNothing {};
    const auto ReadWay = [](const Transform&) { return FNothing{}; };
    const auto Place = [Route = CatmullRomPath(Waypoints, Tweens::DefaultSubdivisions)](FNothing, float Amount) {
        return Route.GetPoint(Amount);
    };
    return PlayWayAndTurn(Part, Duration, ToDegrees, ERotateMode::FullTurns, TurnEase, ReadWay, Place);
}

}  // namespace Gorvane::PieceTweens
