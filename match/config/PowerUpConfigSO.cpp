/*
 * Converts a prop's hit points to power and defines how the four curves are read from JSON.
 */
#include "match/config/PowerUpConfigSO.h"

#include "engine/assets/Json.h"

namespace Gorvane {

namespace {

constexpr float PowerPerHitPoint = 1.5f;

}  // namespace

int PowerUpConfigSO::GetPowerPoints(int BreakableHP) {
    // Rounded down: 5 hit points give 7.5, so 7 power.
    return Engine::FloorToInt(static_cast<float>(BreakableHP) * PowerPerHitPoint);
}

ENGINE_DEFINE_JSON_CONFIG(PowerUpConfigSO, ScaleCurve, CameraFOVMFLevelScaleCurve, CameraDistanceCurve, MoveSpeedCurve)

}  // namespace Gorvane
