#pragma once

namespace Engine {
class Object;
}
namespace Notifications {
class GameNotificationsManager;
}

namespace Gorvane {
class PlayGapHelper;
class RateUsCTR_VORKA;
}  // namespace Gorvane

// The services of the "Loading" scene. Call these from a scene or template builder.
namespace Gorvane::Content {

// The object "AdsManager": the ad manager, the mediation wrapper and the consent step. The terms panel appears on the
// scene's first canvas.
Engine::Object& BuildAdsManager();
// The objects of the analytics manager and of the second analytics back end.
void BuildAnalytics();

// These belong on an object that survives scene loads.
PlayGapHelper& AddOfflineAds(Engine::Object& Holder);
Notifications::GameNotificationsManager& AddNotifications(Engine::Object& Holder);
RateUsCTR_VORKA& AddRateUs(Engine::Object& Holder);

// The rate-us popup's template.
void RegisterServiceTemplates();

}  // namespace Gorvane::Content
