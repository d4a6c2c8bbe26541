#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Finger.h"
#include "engine/ui/Text.h"
#include "tests/support/GameFixture.h"
#include "ui/screens/lobby/UILobby.h"

#include <gmock/gmock.h>

namespace Gorvane {

struct LobbyFixture : GameFixture {
    static bool IsActive(const Engine::Component& Part) { return Part.GetObject().IsActiveInHierarchy(); }

    // Taps an ad offer, which stays locked while its ad runs, and gives the ad's placement once it is over.
    std::string WatchAd(const Engine::Button& Offer) {
        WaitForAds();
        const std::size_t Earlier = GetAdsStarted().size();
        Tap(Offer);
        EXPECT_FALSE(Engine::Finger::CanTap(Offer));
        Advance(Ads().AdSeconds + 2);
        return GetAdsStarted().at(Earlier);
    }
};

}  // namespace Gorvane
