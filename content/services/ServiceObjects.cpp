/*
 * Assembles the service objects by attaching components and wiring their fields. The Build
 * functions for ads and analytics create objects of their own, while the Add functions put one
 * component on a holder that the caller supplies and return it for wiring. The terms panel and the
 * rate-us popup are passed on as builder functions, which fill in a given root object. The first
 * goes straight into a field of the consent step, and the second is reached through an address.
 */
#include "content/services/ServiceObjects.h"

#include "content/ui/UiKit.h"
#include "engine/assets/AssetLoader.h"
#include "foundation/util/LinkSettings.h"
#include "services/ads/AdsManager.h"
#include "services/ads/LevelPlayComp.h"
#include "services/analytics/ATTIOSDialogHelper.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AppMetricaComp.h"
#include "services/analytics/AppsFlyerComp.h"
#include "services/analytics/FirebaseComp.h"
#include "services/consent/TermsAndPrivacyPolicyFlow.h"
#include "services/consent/UITermsPanel.h"
#include "services/notifications/GameNotificationsManager.h"
#include "services/offline/PlayGapHelper.h"
#include "services/rateus/RateUsCTR_VORKA.h"
#include "services/rateus/UIRateUs.h"

namespace Gorvane::Content {

using namespace Engine;
using namespace UiKit;

namespace {

// The registration and the controller share this constant, so the two addresses cannot drift
// apart.
constexpr const char* RateUsAddress = "UI/BP_RateUs.prefab";

// For installs whose campaign sets no rules. The gap puts a match's first halftime warning at 28 seconds.
constexpr Brenvik::ICDData DefaultCooldowns{.cooldownGeneral = 60, .cooldownSession = 30, .cooldownBetween = 30};

// Root is the template's new instance. It fills the screen, and the 900 by 900 frame holds the
// message and buttons.
void BuildTermsPanel(Object& Root) {
    Place(Root, Fill);
    const Image& Frame = AddImage(Root, "Frame", {.Size = {900, 900}}, Palette::Plate);
    AddLocalisedLabel(Frame, "Message", {{0, 240}, {800, 320}}, "SID_TERMS_MESSAGE");

    auto& Panel = Root.AddComponent<Brenvik::UITermsPanel>();
    // The two link buttons are 380 wide and centred at -210 and 210, so their inner edges lie at
    // -20 and 20, with 40 between them.
    Panel.TermsButton = &AddButton(Frame, "TermsOfUseButton", {{-210, -40}, {380, 110}}, "SID_TERMS");
    Panel.PrivacyButton = &AddButton(Frame, "PrivacyPolicyButton", {{210, -40}, {380, 110}}, "SID_PRIVACY");
    Panel.AcceptButton =
        &AddButton(Frame, "AcceptTermsButton", {{0, -280}, {560, 160}}, "SID_TERMS_ACCEPT", Palette::Confirm);
    // Load can yield nothing. The panel is still built then, and PrivacyLink keeps its default.
    if (const auto Links = Larkspur::FLinkSettings::Load()) {
        Panel.PrivacyLink = Links->PublisherPrivacyPolicy;
    }
}

void BuildRateUsPopup(Object& Root) {
    auto& Popup = Root.AddComponent<Larkspur::UIRateUs>();
    BuildPopupFrame(Popup, {860, 640});
    // Read only after BuildPopupFrame has run, because ScalableRect is the frame that the popup's
    // contents go on.
    const RectTransform& Frame = *Popup.ScalableRect;
    AddLocalisedLabel(Frame, "Question", {{0, 100}, {740, 220}}, "SID_RATE_US_QUESTION");
    Popup.NoButton = &AddButton(Frame, "RateUsNoButton", {{-200, -180}, {340, 140}}, "SID_RATE_US_NO");
    Popup.YesButton =
        &AddButton(Frame, "RateUsYesButton", {{200, -180}, {340, 140}}, "SID_RATE_US_YES", Palette::Confirm);
    AddCloseButton(Popup);
}

}  // namespace

Object& BuildAdsManager() {
    Object& Holder = Object::Create("AdsManager");
    Holder.AddComponent<Brenvik::AdsManager>().m_icd = DefaultCooldowns;
    Holder.AddComponent<Brenvik::LevelPlayComp>();
    // The field gets a template, not a live panel, so no panel exists in the scene until one is
    // instantiated.
    Holder.AddComponent<Brenvik::TermsAndPrivacyPolicyFlow>().m_termsPanelPrefab =
        Template("BP_TermsPanel", BuildTermsPanel);
    Holder.AddComponent<Brenvik::ATTIOSDialogHelper>();
    return Holder;
}

void BuildAnalytics() {
    Object& Manager = Object::Create("AnalyticsManager");
    Manager.AddComponent<BrenvikAnalytics::AnalyticsManager>();
    Manager.AddComponent<BrenvikAnalytics::AppMetricaComp>();
    Manager.AddComponent<BrenvikAnalytics::AppsFlyerComp>();

    // Every ad plays after the loading scene is gone, and the back end must still be there to report its revenue.
    Object& Backend = Object::Create("AnalyticsBackend");
    Backend.AddComponent<Brenvik::FirebaseComp>();
    // The call is made on the object, so it keeps just what hangs on AnalyticsBackend. A component
    // that must last as long has to be added here, not to AnalyticsManager.
    Backend.DontDestroyOnLoad();
}

PlayGapHelper& AddOfflineAds(Object& Holder) {
    return Holder.AddComponent<PlayGapHelper>();
}

Notifications::GameNotificationsManager& AddNotifications(Object& Holder) {
    return Holder.AddComponent<Notifications::GameNotificationsManager>();
}

RateUsCTR_VORKA& AddRateUs(Object& Holder) {
    auto& Controller = Holder.AddComponent<RateUsCTR_VORKA>();
    // Only the address is stored, so the controller can be added before the template is
    // registered. RegisterServiceTemplates must have run by the time the popup is loaded.
    Controller.UIInfoPanelRef = RateUsAddress;
    return Controller;
}

void RegisterServiceTemplates() {
    AssetLoader::RegisterTemplate(RateUsAddress, BuildRateUsPopup);
}

}  // namespace Gorvane::Content
