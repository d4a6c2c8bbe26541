#pragma once

namespace Engine {
class Transform;
}

namespace Gorvane {
class CamFOV;
class UICombat;
}  // namespace Gorvane

namespace Gorvane::Content {

// Builds, on an inactive canvas of its own under Parent, all that a match shows: the HUD with its joystick, the
// countdown, and the pause, halftime, times-up and results popups.
UICombat& BuildCombatUI(Engine::Transform& Parent, CamFOV& CombatCamera);

}  // namespace Gorvane::Content
