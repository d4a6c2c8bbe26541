#pragma once

#include "engine/tween/Tween.h"

#include <functional>
#include <string>

namespace Engine {
class CanvasGroup;
class Component;
class Selectable;
class Transform;
}  // namespace Engine

// How every screen offers an ad. Each callback runs once, when the ad has ended or at once when there is none,
// but never after Owner is destroyed: it may capture Owner.
namespace Gorvane::AdOffer {

using FResultCallback = std::function<void(bool bRewarded)>;

inline constexpr float SkipDelay = 2;
inline constexpr float SkipGrowDuration = 0.5f;

// Returns whether an ad is being shown.
bool ShowRewarded(Engine::Component& Owner, const std::string& Placement, FResultCallback OnFinish);
// The same, with a control or a group of controls not interactable until just before the callback.
bool ShowRewarded(Engine::Component& Owner, Engine::Selectable& Locked, const std::string& Placement,
                  FResultCallback OnFinish);
bool ShowRewarded(Engine::Component& Owner, Engine::CanvasGroup& Locked, const std::string& Placement,
                  FResultCallback OnFinish);

// Goes on with Then whatever becomes of the interstitial.
void ShowInterstitial(Engine::Component& Owner, const std::string& Placement, std::function<void()> Then);

// After the delay, on real time, activates the offer's skip control and grows it from its present scale to 1.
Engine::Tween RevealSkipControl(Engine::Transform& Control, float Delay = SkipDelay, float Duration = SkipGrowDuration);

}  // namespace Gorvane::AdOffer
