/*
 * Asks the interstitial counter, if there is one, for an ad once the lobby's bar has filled.
 */
#include "ui/screens/halftime/AdsBreakPanel.h"

#include "match/instance/GameInstance.h"
#include "services/ads/IntersCounter.h"

namespace Gorvane {

void AdsBreakPanel::OnSliderFinish() {
    if (IntersCounter* Counter = GameInstance::GetInterCounter()) {
        Counter->ShowInter(GameInstance::bLobbyState);
    }
}

}  // namespace Gorvane
