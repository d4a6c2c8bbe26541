#pragma once

#include "engine/assets/AnimationCurve.h"

namespace Gorvane {

// How a hero and the camera change as the hero grows.
struct PowerUpConfigSO {
    Engine::AnimationCurve ScaleCurve;
    Engine::AnimationCurve CameraFOVMFLevelScaleCurve;
    Engine::AnimationCurve CameraDistanceCurve;
    Engine::AnimationCurve MoveSpeedCurve;

    // The power that a prop's hit points are worth.
    static int GetPowerPoints(int BreakableHP);
    float GetScale(int Lvl) const { return ScaleCurve.Evaluate(static_cast<float>(Lvl)); }
    float GetSpeedByLevel(int Lvl) const { return MoveSpeedCurve.Evaluate(static_cast<float>(Lvl)); }
    float GetCamFOVMF(float HeroScale) const { return CameraFOVMFLevelScaleCurve.Evaluate(HeroScale); }
    float GetCamDist(float HeroScale) const { return CameraDistanceCurve.Evaluate(HeroScale); }
};

ENGINE_DECLARE_JSON_CONFIG(PowerUpConfigSO);

}  // namespace Gorvane
