#pragma once

namespace Gorvane {
class Hero;
class HeroController;
}  // namespace Gorvane

namespace Gorvane::Content {

// Makes the controller's object a complete hero (body, movement, boosts, looks holder, overlay) and links the
// controller to it: BuildHero(Root.AddComponent<PlayerController>()). The player's joystick is the caller's to set.
Hero& BuildHero(HeroController& Controller);

}  // namespace Gorvane::Content
