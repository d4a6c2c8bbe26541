/*
 * Eases the combat camera towards a target that SetCamFOV takes from the growth curves. Update
 * closes a share of the remaining gap in each frame, on the field of view or on the pull-back, so
 * SetCamFOV may be called at any time without a jump. The pull-back mode needs the transposer that
 * Start finds.
 */
#include "match/camera/CamFOV.h"

#include "engine/core/Time.h"
#include "engine/render/CameraTransposer.h"
#include "engine/render/VirtualCamera.h"
#include "match/config/Configs.h"

#include <algorithm>

namespace Gorvane {

using namespace Engine;

void CamFOV::SetCamFOV(int HeroLvl) {
    if (bUseFOV) {
        // The base is applied last, so it wins over a lower maximum. With 20 and 40, a curve value
        // of 55 gives 40 and one of 1 gives 20.
        AimCamFOV = std::max(std::min(Configs::GetGetCamFOVMF(HeroLvl), CamMaxFOV), CamBaseFOV);
    } else {
        Distance = Configs::GetCamDist(HeroLvl);
    }
}

void CamFOV::SwitchCams(bool bToCombat) {
    LobbyCam->Priority = bToCombat ? LobbyCamPriorityInCombat : LobbyCamPriorityInLobby;
}

void CamFOV::Start() {
    Transposer = MainCombatCam->GetComponent<CameraTransposer>();
}

void CamFOV::Update() {
    // Clamped so that a long frame lands on the target and does not overshoot it.
    const float Share = Clamp01(Time::DeltaTime() * CamFOVChangeSpeed);
    if (bUseFOV) {
        MainCombatCam->FieldOfView += (AimCamFOV - MainCombatCam->FieldOfView) * Share;
        return;
    }
    V += (GetPullBackAim() - V) * Share;
    Transposer->FollowOffset = Offset - Vec3(0, V.y, V.z);
}

const Vec3& CamFOV::GetPullBackAim() {
    const Transform& Shot = MainCombatCam->GetTransform();
    const Quat Turn = Shot.GetRotation();
    if (!m_Aim || !IsSameBits(m_Aim->Turn, Turn) || !IsSameBits(m_Aim->Distance, Distance)) {
        m_Aim = FPullBackAim{Turn, Distance, Shot.GetForward() * Distance};
    }
    return m_Aim->Aim;
}

}  // namespace Gorvane
