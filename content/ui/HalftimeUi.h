#pragma once

namespace Engine {
class Transform;
}

namespace Gorvane {
class AdsBreakPanel;
class UIHalftimePanel;
class UIHalftimePopup;
}  // namespace Gorvane

// Each makes its screen, inactive, under Parent, which lies under a canvas and covers the screen.
namespace Gorvane::Content {

// The HUD's 3-2-1 bar.
UIHalftimePopup& BuildHalftimePopup(Engine::Transform& Parent);
// The halftime popup with its craft machine view. Its buttons are "HalftimeGetBiggerButton",
// "HalftimeNoThanksButton", "HalftimeContinueButton" and "CraftButton".
UIHalftimePanel& BuildHalftimePanel(Engine::Transform& Parent);
// The lobby's countdown to an interstitial.
AdsBreakPanel& BuildAdsBreakPanel(Engine::Transform& Parent);

}  // namespace Gorvane::Content
