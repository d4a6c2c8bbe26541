/*
 * Awake finds the object's camera, and Start compares it with the main camera once; later switches
 * have no effect.
 */
#include "foundation/components/CameraToggle.h"

#include "engine/render/Camera.h"

namespace Larkspur {

using Engine::Camera;

void CameraToggle::Awake() {
    CamComp = GetComponent<Camera>();
}

void CameraToggle::Start() {
    GetObject().SetActive(Camera::Main() == CamComp);
}

}  // namespace Larkspur
