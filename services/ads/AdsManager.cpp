/*
 * Runs one full-screen ad at a time through the mediation wrapper. The consent result comes first
 * and triggers Initialize, which loads the settings, hooks up the wrapper's events and marks the
 * manager ready. A show request then passes the cooldown and load checks, stores the asker's
 * callback and a record of the ad, and starts the wrapper. The wrapper's later reports answer the
 * asker, restart the interstitial cooldown and clear the record. The static methods work on the
 * single instance that Awake sets.
 */
#include "services/ads/AdsManager.h"

#include "engine/assets/ConfigAssets.h"
#include "engine/core/Log.h"
#include "platform/connectivity/InternetProbe.h"
#include "platform/consent/IConsentService.h"
#include "services/ads/BrenvikCustomSettings.h"
#include "services/ads/LevelPlayComp.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/FirebaseComp.h"
#include "services/attribution/AFAttributionSetup.h"
#include "services/consent/TermsAndPrivacyPolicyFlow.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace Brenvik {

using namespace Engine;
using namespace Platform;
using BrenvikAnalytics::AnalyticsManager;

namespace {

constexpr const char* Available = "available";

}  // namespace

AdsManager& AdsManager::Instance() {
    if (!m_instance) {
        Log::Error("[Brenvik] AdsManager wasn't created yet!");
        m_instance = &Object::Create("AdsManager").AddComponent<AdsManager>();
    }
    return *m_instance;
}

void AdsManager::Destroy(bool bImmediate) {
    if (m_instance) {
        (bImmediate ? Object::DestroyImmediate : Object::Destroy)(&m_instance->GetObject());
    }
    // Cleared whichever way the object is destroyed, so Exist and Ready are false as soon as this
    // returns.
    m_instance = nullptr;
}

std::shared_ptr<const BrenvikCustomSettings> AdsManager::LoadBrenvikCustomSettings() {
    const auto Loaded =
        ConfigAssets::LoadFile<BrenvikCustomSettings>(fmt::format("resources/{}.json", SETTINGS_FILE_NAME));
    return std::make_shared<BrenvikCustomSettings>(Loaded.value_or(BrenvikCustomSettings()));
}

AdsManager::EResultCode AdsManager::ShowRewarded(Object* Instigator, AdCallback Callback,
                                                 const std::string& Placement) {
    if (!RequireInstance()) {
        return EResultCode::ERROR;
    }
    const EResultCode Result = m_instance->TryShow(EAdType::REWARDED, Instigator, std::move(Callback), Placement);
    // A missing ad may mean a missing connection, so the probe refreshes m_hasInternet. The caller
    // gets its result without waiting for it.
    if (Result == EResultCode::NOT_LOADED) {
        m_instance->StartRoutine(m_instance->CheckConnection());
    }
    return Result;
}

AdsManager::EResultCode AdsManager::ShowInter(Object* Instigator, AdCallback Callback, const std::string& Placement) {
    if (!RequireInstance()) {
        return EResultCode::ERROR;
    }
    // While an ad is showing the cooldown is not asked, so that the request reaches TryShow and
    // its callback gets false. ON_COOLDOWN returns without calling back.
    if (!m_instance->IsShowing() && !m_instance->m_icd.IsShowConditionsMet(m_instance->m_lastInterShown)) {
        return EResultCode::ON_COOLDOWN;
    }
    return ShowInterForced(Instigator, std::move(Callback), Placement);
}

AdsManager::EResultCode AdsManager::ShowInter(const std::string& Placement) {
    return ShowInter(nullptr, nullptr, Placement);
}

AdsManager::EResultCode AdsManager::ShowInterForced(Object* Instigator, AdCallback Callback,
                                                    const std::string& Placement) {
    return m_instance ? m_instance->TryShow(EAdType::INTER, Instigator, std::move(Callback), Placement)
                      : EResultCode::ERROR;
}

bool AdsManager::ShowRewardedWithSubstitution(Object* Instigator, const AdCallback& Callback,
                                              const std::string& Placement) {
    // AnswerAsker drops the callback of an asker that is null or gone, so such a request is
    // refused before an ad is spent on it.
    if (!Instigator || !Instigator->IsAlive()) {
        return false;
    }
    EResultCode Result = ShowRewarded(Instigator, Callback, Placement);
    // Only NOT_LOADED leads to a second try, because TryShow returns it before touching the
    // callback. An ERROR from a showing ad has already called back, and a second try would do so
    // again. The suffix marks the substitute in the reports: "shop" becomes "shop_i".
    if (Result == EResultCode::NOT_LOADED) {
        Result = ShowInterForced(Instigator, Callback, Placement + "_i");
    }
    return Result == EResultCode::OK;
}

bool AdsManager::ShowInterWithSubstitution(Object* Instigator, const AdCallback& Callback,
                                           const std::string& Placement) {
    if (!Instigator || !Instigator->IsAlive()) {
        return false;
    }
    EResultCode Result = ShowInter(Instigator, Callback, Placement);
    if (Result == EResultCode::NOT_LOADED) {
        Result = ShowRewarded(Instigator, Callback, Placement + "_r");
    }
    return Result == EResultCode::OK;
}

void AdsManager::ToggleBanner(bool bShow) {
    if (RequireInstance() && m_instance->m_levelPlayComp) {
        // Hiding always goes through; showing also needs m_canShowBanner.
        m_instance->m_levelPlayComp->ToggleBanner(bShow && CanShowBanner());
    }
}

bool AdsManager::HasLoadedAd(EAdType Type) {
    // This does not ask whether another ad is showing, so a show can still give ERROR after a true
    // here.
    return m_instance && m_instance->IsLoaded(Type) && (Type != EAdType::INTER || m_instance->IsCooldownElapsed());
}

float AdsManager::CooldownLeft() {
    if (!m_instance) {
        return -1;
    }
    // With the last ad ended at 100, a gap of 60 and a game time of 130, 30 seconds are left. The
    // value goes below zero once the gap has passed.
    return m_instance->m_lastInterShown + static_cast<float>(GetCooldownBetweenInters()) -
           static_cast<float>(Time::GameTime());
}

void AdsManager::RestartInterstitialCooldown() {
    if (m_instance) {
        m_instance->RestartInterCooldown();
    }
}

void AdsManager::ShowCMPFlow() {
    if (!Ready()) {
        return;
    }
    IConsentService::Get().ShowPrivacyOptionsForm([](const std::optional<std::string>& Error) {
        if (Error) {
            Log::Error("OnPrivacyOptionsFormDissmissed error: " + *Error);
        } else if (IConsentService::Get().GetConsentStatus() == EConsentStatus::Obtained) {
            IAdMediation::Get().SetConsent(IConsentService::Get().HasUserConsented());
        }
    });
}

bool AdsManager::IsGDPR() {
    const EPrivacyOptionsStatus Status = IConsentService::Get().GetPrivacyOptionsStatus();
    Log::Warning(fmt::format("[Brenvik] Privacy options status: {}", ToString(Status)));
    return Status == EPrivacyOptionsStatus::Required;
}

void AdsManager::UpdateICDData(const std::optional<ICDData>& Data) {
    if (!Data) {
        return;
    }
    // The active record is the fallback, so it must be read before it is replaced.
    m_icd = Data->WithFallback(m_icd);
    if (m_debugLogsOn) {
        Log::Info(m_icd.ToString());
    }
}

void AdsManager::ValidateICDData() {
    m_icd.generalCooldownPlaytimeRemained = static_cast<float>(m_icd.cooldownGeneral);
}

void AdsManager::RestartInterCooldown() {
    m_lastInterShown = static_cast<float>(Time::GameTime());
}

void AdsManager::SetCallback(AdCallback Callback, Object* Instigator) {
    m_callbackPending = std::move(Callback);
    m_adsInstigatorObj = Instigator;
}

void AdsManager::StartTermsAndPrivacyPolicyFlow() {
    if (m_termsFlow) {
        return;
    }
    m_termsFlow = GetComponent<TermsAndPrivacyPolicyFlow>();
    if (!m_termsFlow || !m_levelPlayComp) {
        Log::Error("[Brenvik] AdsManager needs the consent step and the mediation wrapper on its object", &GetObject());
        return;
    }
    // Added before the flow starts, so that a result given during StartFlow is not missed.
    m_termsFlow->e_onTermsAccepted.Add(this, &AdsManager::OnConsentResult);
    m_termsFlow->StartFlow();
}

void AdsManager::Awake() {
    if (m_instance && m_instance != this) {
        Object::Destroy(&GetObject());
        Log::Error("[Brenvik] Two AdsManagers at the same time!");
        return;
    }
    m_instance = this;
    GetObject().DontDestroyOnLoad();
    m_levelPlayComp = GetComponent<LevelPlayComp>();
}

void AdsManager::Start() {
    // The instance check keeps a duplicate manager, should its Start still run, from opening a
    // second consent flow.
    if (m_initializeOnStart && m_instance == this) {
        StartTermsAndPrivacyPolicyFlow();
    }
}

// The play time before the first interstitial counts across runs, so what is left of it is stored.
void AdsManager::OnApplicationFocus(bool bFocused) {
    // Before the manager is ready, m_icd does not yet hold the stored record, and saving it would
    // overwrite what earlier runs left.
    if (bFocused || !m_ready) {
        return;
    }
    ICDData Stored = m_icd;
    // Only the copy is lowered. With 300 remaining and 120 seconds of run time 180 is stored, and
    // a later save at 200 seconds stores 100; lowering m_icd as well would subtract the same time
    // twice.
    Stored.generalCooldownPlaytimeRemained =
        std::max(m_icd.generalCooldownPlaytimeRemained - static_cast<float>(Time::UnscaledTime()), 0.0f);
    AFAttributionSetup::SetICD_SAVED(Stored);
}

bool AdsManager::RequireInstance() {
    if (!m_instance) {
        Log::Error("[Brenvik] Ads Manager doesn't exist!");
    }
    return Exist();
}

void AdsManager::OnConsentResult(bool bHasConsent) {
    if (m_debugLogsOn) {
        Log::Warning(fmt::format("ON TERMS AND ATT FLOW RESULT: {}", bHasConsent));
    }
    // Both services get every result, also a later one, and they get the first before Initialize
    // starts the wrapper.
    IAdMediation::Get().SetConsent(bHasConsent);
    FirebaseComp::SetConsentValues(bHasConsent);
    if (m_ready) {
        return;
    }
    Initialize();
    if (!AnalyticsManager::Exist()) {
        Log::Error("[Brenvik] Error in initializing Analytics! It doesn't exist on Scene!");
    } else if (AnalyticsManager::Instance().m_useAutoInit) {
        AnalyticsManager::Instance().Init();
    }
}

void AdsManager::Initialize() {
    // The full play time is set first and the stored record applied over it; the other order would
    // overwrite what was left from earlier runs.
    ValidateICDData();
    UpdateICDData(AFAttributionSetup::GetICD_SAVED());
    // Backdated so that the gap first runs out together with the session cooldown.
    m_lastInterShown = static_cast<float>(m_icd.cooldownSession) - static_cast<float>(m_icd.cooldownBetween);

    m_brenvikSettings = LoadBrenvikCustomSettings();
    m_levelPlayComp->Init(m_brenvikSettings);
    // The handlers are added once, since OnConsentResult does not come here again when m_ready is
    // set.
    m_levelPlayComp->e_onFinishAds.Add(this, &AdsManager::OnRewardedFinished);
    m_levelPlayComp->e_onInterDismissed.Add(this, &AdsManager::OnInterDismissed);
    m_levelPlayComp->e_onDisplayAdError.Add(this, &AdsManager::OnDisplayError);
    m_levelPlayComp->m_onAdLoaded.Add(this, [this](EAdType Type) { e_onNewAdLoaded.Raise(Type); });
    m_levelPlayComp->m_onBannerAdLoaded.Add(this, &AdsManager::OnBannerLoaded);

    // Set before the event, so that a listener that asks Ready gets true.
    m_ready = true;
    e_onAdsManagerInitialized.Raise();
}

bool AdsManager::IsLoaded(EAdType Type) const {
    return m_levelPlayComp && m_levelPlayComp->IsReady(Type);
}

bool AdsManager::IsShowing() const {
    // The wrapper is asked too, because the record is already cleared when a watched ad has given
    // its reward but has not closed yet.
    return m_currentAdInfo || (m_levelPlayComp && m_levelPlayComp->IsRewardedAdOpen());
}

AdsManager::EResultCode AdsManager::TryShow(EAdType Type, Object* Instigator, AdCallback Callback,
                                            const std::string& Placement) {
    if (IsShowing()) {
        if (Callback) {
            Callback(false);
        }
        return EResultCode::ERROR;
    }
    if (!IsLoaded(Type)) {
        return EResultCode::NOT_LOADED;
    }
    // The callback, the flag and the record are all in place before the wrapper is called, so a
    // report that arrives during that call finds them.
    SetCallback(std::move(Callback), Instigator);
    m_bShowFailed = false;
    m_currentAdInfo = AdInfo{Placement, Type, true, Available};
    e_onAdAvailable.Raise(*m_currentAdInfo);
    e_onAdStarted.Raise(*m_currentAdInfo);
    if (Type == EAdType::INTER) {
        m_levelPlayComp->ShowInter();
    } else {
        m_levelPlayComp->ShowRewarded();
    }
    return EResultCode::OK;
}

void AdsManager::AnswerAsker(bool bSuccess) {
    // Both fields are emptied before the callback runs, so a repeated report answers nobody. The
    // ad's record is still set at that point, so a new ad asked for inside the callback gets
    // ERROR.
    const AdCallback Callback = std::exchange(m_callbackPending, nullptr);
    if (std::exchange(m_adsInstigatorObj, nullptr)) {
        if (Callback) {
            Callback(bSuccess);
        }
    } else if (m_currentAdInfo) {
        Log::Warning("[Brenvik] Ads Instigator was destroyed or nulled");
    }
}

// The record is cleared last, so that no listener can start an ad before all have heard that this one ended.
void AdsManager::EndCurrentAd() {
    // Restarted before e_onAdShown, so a listener that reads CooldownLeft sees the full gap.
    // Rewarded ads restart it as well.
    RestartInterCooldown();
    if (m_currentAdInfo) {
        e_onAdShown.Raise(*m_currentAdInfo);
        m_currentAdInfo.reset();
    }
}

Routine AdsManager::CheckConnection() {
    // Before Initialize no settings are held, so they are loaded for this one check.
    const std::string Url = (m_brenvikSettings ? m_brenvikSettings : LoadBrenvikCustomSettings())->ConnectivityCheckUrl;
    m_hasInternet = co_await ProbeInternet(Url);
    if (!m_hasInternet) {
        Log::Warning("[Brenvik] Some problem with connection.");
    }
    // The record is looked up only after the wait; by then it can belong to the interstitial shown
    // as a substitute.
    if (m_currentAdInfo) {
        m_currentAdInfo->Availability = "not_available";
        m_currentAdInfo->HasInternet = m_hasInternet;
        e_onAdAvailable.Raise(*m_currentAdInfo);
    }
}

// A watched ad is reported twice, as rewarded and as closed; the second report finds nothing left to end.
void AdsManager::OnRewardedFinished(bool bFinished) {
    if (IsCurrentAd(EAdType::INTER)) {
        return;
    }
    AnswerAsker(bFinished);
    if (m_currentAdInfo) {
        // Written before EndCurrentAd, whose event carries it. An interstitial's record gets no
        // such outcome.
        m_currentAdInfo->Availability = bFinished ? "watched" : "canceled";
        EndCurrentAd();
    }
}

void AdsManager::OnInterDismissed() {
    if (IsCurrentAd(EAdType::REWARDED)) {
        return;
    }
    // A dismissal counts as success unless a display error came during this ad.
    AnswerAsker(!m_bShowFailed);
    EndCurrentAd();
}

void AdsManager::OnDisplayError(const FAdError& Error, EAdType Type) {
    if (m_currentAdInfo) {
        // The error only sets the flag; the asker is answered and the record cleared by a later
        // finished or dismissed report.
        m_bShowFailed = true;
        e_onAdDisplayError.Raise(Error, Type, m_currentAdInfo->Placement);
    }
}

void AdsManager::OnBannerLoaded(const FAdDetails& /*Details*/) {
    // A separate record, so a banner neither touches m_currentAdInfo nor blocks a full-screen ad.
    // The connection value is the last probe's result, true until one has run.
    const AdInfo Info{"banner", EAdType::BANNER, m_hasInternet, Available};
    e_onAdAvailable.Raise(Info);
    if (m_canShowBanner) {
        e_onAdStarted.Raise(Info);
        e_onAdShown.Raise(Info);
    }
}

}  // namespace Brenvik
