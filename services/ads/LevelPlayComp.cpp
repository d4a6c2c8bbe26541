/*
 * Drives ads from service start to reload. Init subscribes and asks the service to start;
 * OnInitSuccess then creates the full-screen ads and requests their first loads, so until then the
 * load and show methods find no ad to act on. A closed ad, or one that failed to show, is loaded
 * again at once, while a failed load or start is retried after a delay. Rewarded ads carry more
 * state, because the reward can be reported before or after the closing: m_RewardedShow follows
 * the screen, and m_AwaitedImpression names the ad that can still pay.
 */
#include "services/ads/LevelPlayComp.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "platform/common/CallLater.h"
#include "services/ads/BrenvikCustomSettings.h"
#include "services/analytics/AnalyticsManager.h"

#include <fmt/core.h>

#include <utility>

namespace Brenvik {

using namespace Engine;
using namespace Platform;
using BrenvikAnalytics::AnalyticsManager;

namespace {

constexpr const char* InitEventName = "LevelPlayInit";

}  // namespace

template <class TReport>
void LevelPlayComp::LogCallback(std::string_view Name, const TReport& Report) const {
    // Checked here as well as in DebugLog, so that no report is turned into text while logging is
    // off.
    if (m_debugLogsOn) {
        DebugLog(fmt::format("I got {} {}", Name, ToString(Report)));
    }
}

void LevelPlayComp::Init(std::shared_ptr<const BrenvikCustomSettings> Settings) {
    // Stored first, because TryToInit and the later creation of ads read their keys and ids from
    // it.
    m_customSettings = std::move(Settings);
    IAdMediation& Mediation = IAdMediation::Get();
    if (m_debugLogsOn && m_debugTestSuiteOn) {
        Mediation.SetMetaData("is_test_suite", "enable");
    }
    // The handlers are added before TryToInit, so a result that comes quickly still finds them.
    // They stay subscribed across retries, which is why a retry calls TryToInit and not Init.
    Mediation.OnInitSuccess.Add(this, &LevelPlayComp::OnInitSuccess);
    Mediation.OnInitFailed.Add(this, &LevelPlayComp::OnInitFailed);
    Mediation.OnImpressionDataReady.Add(
        this, [this](const FImpression& Impression) { LogCallback("ImpressionDataReadyEvent allData:", Impression); });
    Mediation.SetAdaptersDebug(m_debugLogsOn);
    TryToInit();
    if (m_debugLogsOn) {
        Mediation.ValidateIntegration();
    }
}

void LevelPlayComp::TryToInit() {
    DebugLog("Try to init");
    IAdMediation::Get().Init(m_customSettings->levelPlayKey);
}

void LevelPlayComp::LoadInter() {
    if (m_interstitialAd) {
        m_interstitialAd->Load();
    }
    DebugLog("I called LoadInter");
}

void LevelPlayComp::LoadRewarded() {
    if (m_rewardedAd) {
        m_rewardedAd->Load();
    }
    DebugLog("I called LoadRewarded");
}

// Creates a new banner on every call, so a retry after a failed first load starts from a fresh
// object. The top position also turns on the safe area; the bottom one leaves it off.
void LevelPlayComp::LoadBannerFirstTime() {
    const bool bAtTop = m_customSettings->useTopBannerPosition;
    const FBannerOptions Options{.AdaptiveWidth = Application::ScreenWidth,
                                 .Position = bAtTop ? EBannerPosition::TopCenter : EBannerPosition::BottomCenter,
                                 .bDisplayOnLoad = true,
                                 .bRespectSafeArea = bAtTop};
    m_bannerAd = IAdMediation::Get().CreateBanner(m_customSettings->BannerID, Options);
    m_bannerAd->OnLoaded.Add(this, &LevelPlayComp::OnBannerLoaded);
    m_bannerAd->OnLoadFailed.Add(this, &LevelPlayComp::OnBannerLoadFailed);
    m_bannerAd->Load();
}

// Answers for full-screen ads only: a banner gives false, as does an ad that has not been created
// yet.
bool LevelPlayComp::IsReady(EAdType Type) const {
    if (Type == EAdType::REWARDED) {
        return m_rewardedAd && m_rewardedAd->IsReady();
    }
    return Type == EAdType::INTER && m_interstitialAd && m_interstitialAd->IsReady();
}

void LevelPlayComp::ShowRewarded() {
    if (IsReady(EAdType::REWARDED)) {
        // Set before Show, so a display failure reported during the call can put it back to None
        // without being overwritten afterwards.
        m_RewardedShow = ERewardedShow::Playing;
        m_rewardedAd->Show();
    }
}

void LevelPlayComp::ShowInter() {
    if (IsReady(EAdType::INTER)) {
        m_interstitialAd->Show();
    }
}

void LevelPlayComp::ToggleBanner(bool bShow) {
    // There is no banner before its first load is requested, nor between a failed first load and
    // its retry; a toggle in that time is not remembered.
    if (!m_bannerAd) {
        return;
    }
    if (bShow) {
        m_bannerAd->Show();
    } else {
        m_bannerAd->Hide();
    }
}

void LevelPlayComp::OnApplicationPause(bool bPaused) {
    IAdMediation::Get().SetPauseState(bPaused);
}

void LevelPlayComp::OnInitSuccess() {
    DebugLog("I got SdkInitializationCompletedEvent");
    if (m_debugLogsOn && m_debugTestSuiteOn) {
        IAdMediation::Get().LaunchTestSuite();
    }
    // The ads must exist before the loads below, since LoadInter and LoadRewarded skip an ad that
    // is null.
    CreateInterstitial();
    CreateRewarded();
    LoadInter();
    LoadRewarded();
    if (m_customSettings->bUseBanners) {
        LoadBannerFirstTime();
    }
    AnalyticsManager::CustomEvent(InitEventName, {{.Name = "init_success"}});
}

void LevelPlayComp::OnInitFailed(const FAdError& Error) {
    Log::Error(fmt::format("[Brenvik] I got SdkInitializationFailedEvent {}: {}", Error.Code, Error.Message));
    // The exchange returns the old value, so only the first failure is sent to analytics. With a
    // retry 10 seconds after each failure, a long outage would otherwise send an event every time.
    if (!std::exchange(m_sdkFailedToInitSent, true)) {
        AnalyticsManager::CustomEvent(InitEventName, {{"init_failed", Error.Message}});
    }
    RetryAfter(InitRetrySeconds, &LevelPlayComp::TryToInit);
}

void LevelPlayComp::CreateRewarded() {
    m_rewardedAd = IAdMediation::Get().CreateRewarded(m_customSettings->RewardedID);
    m_rewardedAd->OnLoaded.Add(this, [this](const FAdDetails& Details) {
        LogCallback("Rewarded_OnAdLoaded", Details);
        m_onAdLoaded.Raise(EAdType::REWARDED);
    });
    m_rewardedAd->OnLoadFailed.Add(this, [this](const FAdError& Error) {
        LogCallback("Rewarded_OnAdLoadFailed", Error);
        RetryAfter(LoadRetrySeconds, &LevelPlayComp::LoadRewarded);
    });
    m_rewardedAd->OnDisplayed.Add(this, [this](const FAdDetails& Details) {
        LogCallback("Rewarded_OnAdDisplayed With AdInfo", Details);
        // From here on a reward with this id counts. OnRewardEarned compares against it, and
        // AnswerRewarded clears it.
        m_AwaitedImpression = Details.ImpressionId;
    });
    m_rewardedAd->OnDisplayFailed.Add(this, [this](const FAdError& Error) {
        LogCallback("Rewarded_OnAdDisplayFailed", Error);
        // Cleared before the events are raised, so listeners that ask IsRewardedAdOpen already see
        // the ad as gone.
        m_RewardedShow = ERewardedShow::None;
        e_onDisplayAdError.Raise(Error, EAdType::REWARDED);
        AnswerRewarded(false);
        LoadRewarded();
    });
    m_rewardedAd->OnRewarded.Add(this, &LevelPlayComp::OnRewardEarned);
    m_rewardedAd->OnClosed.Add(this, &LevelPlayComp::OnRewardedClosed);
}

void LevelPlayComp::OnRewardEarned(const FAdDetails& Details) {
    LogCallback("Rewarded_OnAdRewarded", Details);
    // An empty optional equals no id, so a second report for the same impression is dropped, as is
    // one that comes after the late wait has given up.
    if (m_AwaitedImpression != Details.ImpressionId) {
        Log::Warning("[Brenvik] A reward came for a rewarded ad that was answered already; it is dropped");
        return;
    }
    // Ends the wait that OnRewardedClosed may have started; otherwise it would answer false after
    // this true.
    m_LateRewardWait.Stop();
    // A late reward finds the ad already closed. Marking it Earned then would make
    // IsRewardedAdOpen report an open ad with no closing left to reset it.
    if (IsRewardedAdOpen()) {
        m_RewardedShow = ERewardedShow::Earned;
    }
    AnswerRewarded(true);
}

void LevelPlayComp::OnRewardedClosed(const FAdDetails& Details) {
    LogCallback("Rewarded_OnAdClosed", Details);
    // Reads the state and resets it in one step. Playing means that no reward has come, so the
    // answer is held back. An ad that was already earned raised true at its reward and raises
    // false here for its closing, so listeners get both, in that order.
    if (std::exchange(m_RewardedShow, ERewardedShow::None) == ERewardedShow::Playing) {
        m_LateRewardWait = StartRoutine(WaitForLateReward());
    } else {
        AnswerRewarded(false);
    }
    LoadRewarded();
}

// With a wait of 0.5 seconds, a reward 0.3 seconds after closing stops this routine and answers
// true. One after 0.7 seconds finds the answer false already given and is dropped.
Routine LevelPlayComp::WaitForLateReward() {
    // Time in the background does not count: the reward cannot arrive while the game is not running.
    co_await WaitForSeconds(LateRewardSeconds, EClock::Unscaled);
    AnswerRewarded(false);
}

// Once an ad is answered its reward no longer counts.
void LevelPlayComp::AnswerRewarded(bool bEarned) {
    // Cleared before the event, so that a listener which starts another ad cannot have that ad's
    // id wiped on return.
    m_AwaitedImpression.reset();
    e_onFinishAds.Raise(bEarned);
}

void LevelPlayComp::CreateInterstitial() {
    m_interstitialAd = IAdMediation::Get().CreateInterstitial(m_customSettings->InterstitialID);
    m_interstitialAd->OnLoaded.Add(this, [this](const FAdDetails& Details) {
        LogCallback("Interstitial_OnAdReadyEvent With AdInfo", Details);
        m_onAdLoaded.Raise(EAdType::INTER);
    });
    m_interstitialAd->OnLoadFailed.Add(this, [this](const FAdError& Error) {
        LogCallback("Interstitial_OnAdLoadFailed With Error", Error);
        RetryAfter(LoadRetrySeconds, &LevelPlayComp::LoadInter);
    });
    m_interstitialAd->OnDisplayed.Add(
        this, [this](const FAdDetails& Details) { LogCallback("Interstitial_OnAdDisplayed", Details); });
    m_interstitialAd->OnDisplayFailed.Add(this, [this](const FAdError& Error) {
        LogCallback("Interstitial_OnAdDisplayFailedEvent With Error", Error);
        e_onDisplayAdError.Raise(Error, EAdType::INTER);
        // A failed show counts as an ending too, so code that waits for the interstitial to go
        // away is released. The error goes out first, so its listeners run before the dismissal.
        e_onInterDismissed.Raise();
        LoadInter();
    });
    m_interstitialAd->OnClosed.Add(this, [this](const FAdDetails& Details) {
        LogCallback("Interstitial_OnAdClosedEvent", Details);
        e_onInterDismissed.Raise();
        LoadInter();
    });
}

void LevelPlayComp::OnBannerLoaded(const FAdDetails& Details) {
    LogCallback("BannerOnAdLoadedEvent With AdInfo", Details);
    // Lets OnBannerLoadFailed tell a failed first load, which it must retry itself, from a failed
    // refresh, which it leaves alone.
    m_isBannerLoadedOnce = true;
    m_onBannerAdLoaded.Raise(Details);
}

// After the first load the service's own refresh takes over.
void LevelPlayComp::OnBannerLoadFailed(const FAdError& Error) {
    LogCallback("BannerOnAdLoadFailedEvent With AdInfo", Error);
    if (m_isBannerLoadedOnce) {
        return;
    }
    m_bannerAd.reset();
    RetryAfter(LoadRetrySeconds, &LevelPlayComp::LoadBannerFirstTime);
    Log::Info("[Brenvik] I try to load banner again");
}

void LevelPlayComp::RetryAfter(double Seconds, void (LevelPlayComp::*Operation)()) {
    CallLater(*this, Seconds, [this, Operation] { (this->*Operation)(); });
}

void LevelPlayComp::DebugLog(std::string_view Text) const {
    if (m_debugLogsOn) {
        Log::Info(fmt::format("[Brenvik] {}", Text));
    }
}

}  // namespace Brenvik
