/*
 * Plays out ads on timers: a show takes the screen, raises its start events on the next frame and
 * ends AdSeconds later, when a rewarded one leaves an id in UnclaimedRewards. Claiming hands that
 * list to the listeners. Until Initialize stores a key, shows fail and the rewards are unknown.
 */
#include "platform/offlineads/SimulatedOfflineAds.h"

#include "platform/common/CallLater.h"
#include "platform/common/Chance.h"
#include "platform/connectivity/IConnectivity.h"

#include <utility>

namespace Platform {

IOfflineAds& IOfflineAds::Get() {
    return Engine::Services::Get<IOfflineAds, SimulatedOfflineAds>();
}

SimulatedOfflineAds& SimulatedOfflineAds::Get() {
    return dynamic_cast<SimulatedOfflineAds&>(IOfflineAds::Get());
}

void SimulatedOfflineAds::ObserveNetwork(const Engine::Referent& Owner, std::function<void(bool bOnline)> Observer) {
    // The lambda keeps its own copy, because Observer is moved away on the next line.
    CallNextFrame(Owner, [Observer] { Observer(IConnectivity::Get().IsOnline()); });
    IConnectivity::Get().EventOnlineChanged.Add(&Owner, std::move(Observer));
}

void SimulatedOfflineAds::Initialize(const std::string& GivenKey) {
    Key = GivenKey;
    CallNextFrame(*this, [this] { OnInitializationComplete.Raise(""); });
}

std::optional<std::vector<std::string>> SimulatedOfflineAds::CheckRewards() const {
    return Key ? std::optional(UnclaimedRewards) : std::nullopt;
}

void SimulatedOfflineAds::ClaimRewards() {
    if (UnclaimedRewards.empty()) {
        return;
    }
    // The list is emptied now, not on the next frame, so a second claim in between finds nothing
    // and a reward earned meanwhile waits for the next claim.
    CallNextFrame(*this, [this, Claimed = std::exchange(UnclaimedRewards, {})] {
        OnRewardScreenShown.Raise();
        OnUserClaimedRewards.Raise(Claimed);
        OnRewardScreenClosed.Raise();
    });
}

void SimulatedOfflineAds::Show(int& ShowCount, bool bRewarded) {
    if (!Key || bAdOnScreen || Chance(ShowFailureRate)) {
        CallNextFrame(*this, [this] { OnShowFailed.Raise("No ad to show"); });
        return;
    }
    ++ShowCount;
    bAdOnScreen = true;
    CallNextFrame(*this, [this, bRewarded] {
        OnShowImpression.Raise("impression");
        OnShowPlaybackEvent.Raise("started");
        CallLater(*this, AdSeconds, [this, bRewarded] { Complete(bRewarded); });
    });
}

void SimulatedOfflineAds::Complete(bool bRewarded) {
    // Cleared before the events, so a listener can start the next show from them.
    bAdOnScreen = false;
    if (bRewarded && UnclaimedRewards.size() < MaxUnclaimedRewards) {
        // The count rose when the show began, so the first rewarded ad gives reward_1.
        const std::string RewardId = "reward_" + std::to_string(RewardedShows);
        UnclaimedRewards.push_back(RewardId);
        OnUserEarnedReward.Raise(RewardId);
    }
    OnShowCompleted.Raise();
}

}  // namespace Platform
