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
Vec3 TurnShake(const Transform& Shot, Vec2 Shake) {
    return IsSameBits(Shake, Vec2(0)) ? Vec3(0) : Shot.GetRotation() * Vec3(Shake, 0);
}

// The main camera is a root on every frame of a match, where its world values are its local ones, so its place is
// written without a conversion. Its turn and lens seldom change, so they are not handed again while it holds their
// bits: its field of view is always one that its setter keeps as it is.
void TakeShot(Camera& Output, const Vec3& Position, const Quat& Rotation, float FieldOfView) {
    Transform& Eye = Output.GetTransform();
    if (Eye.GetParent()) {
        Eye.SetPosition(Position);
        Eye.SetRotation(Rotation);
    } else {
        Eye.SetLocalPosition(Position);
        if (!IsSameBits(Eye.GetLocalRotation(), Rotation)) {
            Eye.SetLocalRotation(Rotation);
        }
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

// Each reference is tested once.
void VirtualCamera::ShowOn(Camera& Output) {
    Transform& Shot = GetTransform();
    const Transform* Target = Follow;
    if (const CameraTransposer* Transposer = m_Transposer; Target && Transposer) {
        Shot.SetPosition(Target->GetPosition() + Transposer->FollowOffset);
    }
    const CameraNoise* Noise = m_Noise;
    const Vec2 Shake = Noise ? Noise->GetDisplacement() : Vec2(0);
    TakeShot(Output, Shot.GetPosition() + TurnShake(Shot, Shake), Shot.GetRotation(), FieldOfView);
}

}  // namespace Engine
