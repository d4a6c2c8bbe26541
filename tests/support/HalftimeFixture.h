#pragma once

#include "engine/core/Time.h"
#include "platform/ads/SimulatedAdMediation.h"
#include "services/ads/AdsManager.h"
#include "tests/support/GameFixture.h"
#include "ui/screens/combat/UICombat.h"
#include "ui/screens/halftime/UIHalftimePanel.h"

#include <string>
#include <vector>

namespace Gorvane {

// A quiet match that the test interrupts for halftime when it likes.
class HalftimeFixture : public GameFixture {
public:
    void StartQuietMatch(int GamesPlayed = 0) {
        Boot(EGameMode::ARCADE, ProfileAfterGames(GamesPlayed));
        StartMatch();
        ClearTheField();
        RecordAds();
    }

    void RecordAds() {
        m_AdListener = Brenvik::AdsManager::Instance().e_onAdStarted.Add([this](const Brenvik::AdInfo& Ad) {
            if (Ad.AdType != Brenvik::EAdType::BANNER) {
                Placements.push_back(Ad.Placement);
            }
        });
    }

    static void LiftInterstitialCooldowns() { Brenvik::AdsManager::Instance().m_icd = {}; }

    // Until the popup has opened, which is when its free craft begins.
    void OpenHalftime() {
        Hud().ShowHalftimeSoonPanel(0.1f);
        WaitFor("the halftime popup", [] { return Panel().IsShown() && !Panel().IsAnimating(); });
    }

    void WaitForClose() {
        WaitFor("the halftime popup to close", [] { return !Panel().IsShown(); });
    }

    static UIHalftimePanel& Panel() { return *Hud().m_halfTimePanel; }
    static Platform::SimulatedAdMediation& Ads() { return Platform::SimulatedAdMediation::Get(); }
    static bool IsPaused() { return Engine::Time::TimeScale() == 0; }

    // Of the full-screen ads that have started.
    std::vector<std::string> Placements;

private:
    Engine::ScopedConnection m_AdListener;
};

}  // namespace Gorvane
