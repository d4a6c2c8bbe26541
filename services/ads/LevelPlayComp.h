#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "platform/ads/IAdMediation.h"
#include "services/ads/AdInfo.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Brenvik {

struct BrenvikCustomSettings;

// Wraps the ad-mediation service: starts it, keeps one ad of each kind loaded, and turns its many callbacks into five
// events. Its retries run on real time, so they go on while the game is paused.
class LevelPlayComp final : public Engine::Behaviour {
public:
    static constexpr double InitRetrySeconds = 10;
    static constexpr double LoadRetrySeconds = 5;
    // How long a rewarded ad that closed unearned waits for a reward that its network reports late.
    static constexpr double LateRewardSeconds = 0.5;

    bool m_debugLogsOn = false;
    // Needs the debug logs on.
    bool m_debugTestSuiteOn = false;

    // A rewarded ad was earned (true), or was closed or failed to show (false).
    Engine::Event<bool> e_onFinishAds;
    Engine::Event<const Platform::FAdError&, EAdType> e_onDisplayAdError;
    // An interstitial was closed or failed to show.
    Engine::Event<> e_onInterDismissed;
    Engine::Event<EAdType> m_onAdLoaded;
    Engine::Event<const Platform::FAdDetails&> m_onBannerAdLoaded;

    void Init(std::shared_ptr<const BrenvikCustomSettings> Settings);
    void TryToInit();

    void LoadInter();
    void LoadRewarded();
    void LoadBannerFirstTime();

    bool IsReady(EAdType Type) const;
    // A rewarded ad stays on the screen after its reward is reported.
    bool IsRewardedAdOpen() const { return m_RewardedShow != ERewardedShow::None; }
    // Both do nothing unless the ad is ready.
    void ShowRewarded();
    void ShowInter();
    void ToggleBanner(bool bShow);

protected:
    void OnApplicationPause(bool bPaused) override;

private:
    enum class ERewardedShow { None, Playing, Earned };

    void OnInitSuccess();
    void OnInitFailed(const Platform::FAdError& Error);

    void CreateRewarded();
    void OnRewardEarned(const Platform::FAdDetails& Details);
    void OnRewardedClosed(const Platform::FAdDetails& Details);
    Engine::Routine WaitForLateReward();
    void AnswerRewarded(bool bEarned);

    void CreateInterstitial();
    void OnBannerLoaded(const Platform::FAdDetails& Details);
    void OnBannerLoadFailed(const Platform::FAdError& Error);

    void RetryAfter(double Seconds, void (LevelPlayComp::*Operation)());
    void DebugLog(std::string_view Text) const;
    template <class TReport>
    void LogCallback(std::string_view Name, const TReport& Report) const;

    std::shared_ptr<const BrenvikCustomSettings> m_customSettings;
    bool m_isBannerLoadedOnce = false;
    bool m_sdkFailedToInitSent = false;
    std::unique_ptr<Platform::IFullScreenAd> m_rewardedAd;
    std::unique_ptr<Platform::IBannerAd> m_bannerAd;
    std::unique_ptr<Platform::IFullScreenAd> m_interstitialAd;
    ERewardedShow m_RewardedShow = ERewardedShow::None;
    // The impression whose reward still counts: the rewarded ad on the screen, or the one closed and waited for.
    std::optional<std::string> m_AwaitedImpression;
    Engine::RoutineHandle m_LateRewardWait;
};

}  // namespace Brenvik
