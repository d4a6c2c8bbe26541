/*
 * Copies the camera's rotation instead of aiming at its position. The main camera is looked up on
 * enabling, so a later switch needs a re-enable.
 */
#include "foundation/components/FaceToCamera.h"

#include "engine/render/Camera.h"

namespace Larkspur {

using namespace Engine;

void FaceToCamera::OnEnable() {
    FaceToMe = Camera::Main();
}

void FaceToCamera::LateUpdate() {
    if (!FaceToMe) {
        return;
    }
    if (const Quat Facing = FaceToMe->GetTransform().GetRotation(); Facing != GetTransform().GetRotation()) {
        GetTransform().SetRotation(Facing);
    }
}

}  // namespace Larkspur
