#include "engine/render/CameraNoise.h"

#include "engine/core/PortableMath.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

// In radians per second; unrelated rates keep the two axes from tracing a visible figure.
constexpr double HorizontalRate = 71;
constexpr double VerticalRate = 97;

}  // namespace

Vec2 CameraNoise::GetShake() const {
    const double Now = Time::GameTime();
    return Vec2(Sin(Now * HorizontalRate), Sin(Now * VerticalRate)) * Amplitude * AmplitudeGain;
}

}  // namespace Engine
