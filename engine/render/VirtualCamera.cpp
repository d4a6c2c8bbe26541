#include "engine/render/VirtualCamera.h"

#include "engine/core/Service.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraNoise.h"
#include "engine/render/CameraTransposer.h"

#include <algorithm>
#include <ranges>
#include <vector>

namespace Engine {
namespace {

// Turned by any finite rotation, a still picture stays +0 on every axis, so that turn is left out.
Vec3 TurnShake(const Transform& Shot, const Vec3& Shake) {
    return IsSameBits(Shake, Vec3(0)) ? Shake : Shot.GetRotation() * Shake;
}

// The shot's turn and lens seldom change, so a camera that already holds them is not handed them again: at the root
// its rotation is its local one, and its field of view is always one that its setter keeps as it is.
void TakeTurnAndLens(Camera& Output, const Quat& Rotation, float FieldOfView) {
    Transform& Eye = Output.GetTransform();
    if (Eye.GetParent() || !IsSameBits(Eye.GetLocalRotation(), Rotation)) {
        Eye.SetRotation(Rotation);
    }
    if (!IsSameBits(Output.GetFieldOfView(), FieldOfView)) {
        Output.SetFieldOfView(FieldOfView);
    }
}

}  // namespace

// Hands the main camera to the leading virtual camera.
class CameraRig final : public Service {
public:
    CameraRig() : Service(EFramePhase::Camera) {}

    // In the order they were enabled.
    std::vector<VirtualCamera*> Shots;

private:
    void Tick() override {
        if (Camera* Output = Shots.empty() ? nullptr : Camera::Main()) {
            std::ranges::max(Shots | std::views::reverse, {}, &VirtualCamera::Priority)->ShowOn(*Output);
        }
    }
};

void VirtualCamera::OnEnable() {
    m_Transposer = GetComponent<CameraTransposer>();
    m_Noise = GetComponent<CameraNoise>();
    Services::Get<CameraRig>().Shots.push_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(Services::Get<CameraRig>().Shots, this);
}

void VirtualCamera::ShowOn(Camera& Output) {
    Transform& Shot = GetTransform();
    if (Follow && m_Transposer) {
        Shot.SetPosition(Follow->GetPosition() + m_Transposer->FollowOffset);
    }
    const Vec3 Shake(m_Noise ? m_Noise->GetDisplacement() : Vec2(0), 0);
    Output.GetTransform().SetPosition(Shot.GetPosition() + TurnShake(Shot, Shake));
    TakeTurnAndLens(Output, Shot.GetRotation(), FieldOfView);
}

}  // namespace Engine
