#pragma once

namespace Engine {
class Transform;
}

namespace Gorvane {
class UIGameOverPanel;
class UiTimesUpPanel;
}  // namespace Gorvane

// Each makes its popup, closed, under Parent, which lies under a canvas and covers the screen.
namespace Gorvane::Content {

// Its buttons are "AddTimeButton" and "TimesUpNoThanksButton".
UiTimesUpPanel& BuildTimesUpPanel(Engine::Transform& Parent);

// The buttons of the revive offer are "ReviveButton" and "ReviveNoThanksButton"; of the ranking "TripleGoldButton",
// "TripleGoldNoThanksButton" and "TripledGoldContinueButton"; of the next hero "AddHeroPercentButton",
// "SelectHeroButton" and "HeroNoThanksButton".
UIGameOverPanel& BuildGameOverPanel(Engine::Transform& Parent);

}  // namespace Gorvane::Content
