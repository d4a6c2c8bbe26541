/*
 * Raises the camera noise's gain, waits and sets it back to zero, in a coroutine whose handle
 * tells Shake whether one is still running.
 */
#include "match/camera/CamShake.h"

#include "engine/render/CameraNoise.h"
#include "engine/render/VirtualCamera.h"

namespace Gorvane {

using namespace Engine;

void CamShake::Shake(float Intensity, float Time) {
    if (!ShakeCoroutineHandle.IsRunning()) {
        ShakeCoroutineHandle = StartRoutine(RunShake(Intensity, Time));
    }
}

Routine CamShake::RunShake(float Intensity, float Time) {
    SetGain(Intensity);
    co_await WaitForSeconds(Time);
    SetGain(0);
}

void CamShake::SetGain(float Gain) {
    // Without a camera or its noise component the coroutine still runs its full time.
    if (CameraNoise* Noise = CombatCam ? CombatCam->GetComponent<CameraNoise>() : nullptr) {
        Noise->AmplitudeGain = Gain;
    }
}

}  // namespace Gorvane
