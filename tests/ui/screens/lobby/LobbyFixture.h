#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Finger.h"
#include "engine/ui/Text.h"
#include "platform/ads/SimulatedAdMediation.h"
#include "services/ads/AdsManager.h"
#include "tests/support/GameFixture.h"
#include "ui/screens/lobby/UILobby.h"

#include <gmock/gmock.h>

namespace Gorvane {

struct LobbyFixture : GameFixture {
    static Platform::SimulatedAdMediation& Ads() { return Platform::SimulatedAdMediation::Get(); }
    static bool IsActive(const Engine::Component& Part) { return Part.GetObject().IsActiveInHierarchy(); }

    // Taps an ad offer, which stays locked while its ad runs, and gives the ad's placement once it is over.
    std::string WatchAd(const Engine::Button& Offer) {
        WaitForAds();
        std::string Placement;
        const Engine::ScopedConnection Listener = Brenvik::AdsManager::Instance().e_onAdStarted.Add(
            [&](const Brenvik::AdInfo& Ad) { Placement = Ad.Placement; });
        Tap(Offer);
        EXPECT_FALSE(Engine::Finger::CanTap(Offer));
        Advance(Ads().AdSeconds + 2);
        return Placement;
    }
};

}  // namespace Gorvane
