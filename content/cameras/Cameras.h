#pragma once

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Gorvane {
class GameMode;
}

namespace Gorvane::Content {

// A scene's main camera, as a new root object.
Engine::Camera& BuildMainCamera();

// The lobby and combat shots of Hero, under the mode's object; sets the mode's CamFOV, CamShake and
// CamTransparentRay. The lobby shot leads until the match starts.
void BuildCameraRig(GameMode& Mode, Engine::Transform& Hero);

}  // namespace Gorvane::Content
