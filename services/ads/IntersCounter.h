#pragma once

#include "engine/core/Behaviour.h"

namespace Brenvik {
struct AdInfo;
}

namespace Gorvane {

// Paces the interstitials that the game asks for by itself. It lives on the ad manager's object.
class IntersCounter final : public Engine::Behaviour {
public:
    // The least game time between two of the counter's interstitials.
    int SecondsBetween = 60;
    // The whole game second at which the next one is due.
    int TimeForInter = 0;
    // One was asked for and has not ended.
    bool bShowingAd = false;
    // The game time of the last restart.
    float LastInterShown = 0;

    // The pace is SecondsBetween's alone: the ad manager applies its own cooldown to each request.
    void Init(int /*Seconds*/) {}

    // Starts the lobby's ad-break countdown, which ends in ShowInter.
    Engine::Task<> ShowInterstitial();
    void ShowInter(bool bLobbyState);
    bool IntersAllowedToShow() const;

    void RestartCounting();
    void RestartCountdown() { RestartCounting(); }
    void OnAdDismissed(bool bSuccess);
    void OnSomeAdShown(const Brenvik::AdInfo& Info);

private:
    bool m_bRequestTaken = false;
};

}  // namespace Gorvane
