#pragma once

#include "platform/offlineads/IOfflineAds.h"

namespace Platform {

// By default it always has an ad, and every rewarded ad leaves one reward to claim.
class SimulatedOfflineAds final : public IOfflineAds {
public:
    // Further ads leave no reward until these are claimed.
    static constexpr std::size_t MaxUnclaimedRewards = 99;

    static SimulatedOfflineAds& Get();

    float ShowFailureRate = 0;
    // Real seconds.
    double AdSeconds = 1;
    std::vector<std::string> UnclaimedRewards;

    // What the game has told the service; the key is none until it is initialised.
    std::optional<std::string> Key;
    std::optional<bool> DoNotSell;
    std::optional<bool> HasUserConsent;
    std::optional<EBannerPosition> BannerPosition;
    bool bBannerShown = false;

    int RewardedShows = 0;
    int InterstitialShows = 0;
    bool bAdOnScreen = false;

    void SetDoNotSell(bool bDoNotSell) override { DoNotSell = bDoNotSell; }
    void SetHasUserConsent(bool bHasConsent) override { HasUserConsent = bHasConsent; }
    void ObserveNetwork(const Engine::Referent& Owner, std::function<void(bool bOnline)> Observer) override;
    void Initialize(const std::string& GivenKey) override;

    void ShowRewarded() override { Show(RewardedShows, true); }
    void ShowInterstitial() override { Show(InterstitialShows, false); }

    void CreateBanner(EBannerPosition Position) override { BannerPosition = Position; }
    void ShowBanner() override { bBannerShown = BannerPosition.has_value(); }
    void HideBanner() override { bBannerShown = false; }

    std::optional<std::vector<std::string>> CheckRewards() const override;
    void ClaimRewards() override;

private:
    void Show(int& ShowCount, bool bRewarded);
    void Complete(bool bRewarded);
};

}  // namespace Platform
