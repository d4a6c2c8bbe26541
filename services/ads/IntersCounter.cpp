/*
 * Spaces out the game's own interstitials by game time. ShowInter asks for an ad, and each ending
 * goes through RestartCounting, which clears bShowingAd and starts a new wait. Other full-screen
 * ads restart the wait too, through OnSomeAdShown.
 */
#include "services/ads/IntersCounter.h"

#include "engine/core/Time.h"
#include "match/instance/GameInstance.h"

namespace Gorvane {

using namespace Engine;

namespace {

constexpr float CountdownSeconds = 3;

float Now() {
    return static_cast<float>(Time::GameTime());
}

}  // namespace

Task<> IntersCounter::ShowInterstitial() {
    if (GameInstance* Game = GameInstance::Find()) {
        Game->ShowInterSoonPanel(CountdownSeconds);
    }
    co_return;
}

void IntersCounter::ShowInter(bool bLobbyState) {
    if (bShowingAd || !IntersAllowedToShow()) {
        return;
    }
    bShowingAd = true;
    // A request made while another ad is open is answered on the spot. No ad was dismissed, so that pays nothing.
    m_bRequestTaken = false;
    const auto OnEnded = [this](bool bSuccess) { m_bRequestTaken ? OnAdDismissed(bSuccess) : RestartCounting(); };
    m_bRequestTaken =
        GameInstance::ShowInterWithSubstitution(&GetObject(), OnEnded, bLobbyState ? "inter_lobby" : "inter_combat");
    // A refused request must also clear bShowingAd, or the check at the top would block later
    // requests.
    if (!m_bRequestTaken) {
        RestartCounting();
    }
}

bool IntersCounter::IntersAllowedToShow() const {
    return Now() - LastInterShown > static_cast<float>(SecondsBetween);
}

void IntersCounter::RestartCounting() {
    bShowingAd = false;
    LastInterShown = Now();
    // The fraction is dropped: a restart at 125.7 with a gap of 60 gives 185, though
    // IntersAllowedToShow still refuses until game time passes 185.7.
    TimeForInter = SaturatingAdd(TruncateToInt(LastInterShown), SecondsBetween);
}

void IntersCounter::OnAdDismissed(bool /*bSuccess*/) {
    RestartCounting();
    GameInstance::AddAfterInterReward();
}

void IntersCounter::OnSomeAdShown(const Brenvik::AdInfo& Info) {
    if (IsEnabled() && Info.AdType != Brenvik::EAdType::BANNER) {
        RestartCounting();
    }
}

}  // namespace Gorvane
