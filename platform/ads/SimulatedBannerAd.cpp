/*
 * Plays a banner's life: a load ends after a delay, and the first filled one starts an endless
 * refresh loop. Being on screen takes both visibility and a filled load.
 */
#include "platform/ads/SimulatedBannerAd.h"

#include "platform/common/CallLater.h"

#include <utility>

namespace Platform {

void SimulatedBannerAd::Load() {
    ++m_Mediation.Banner.LoadRequests;
    CallLater(*this, m_Mediation.Banner.LoadSeconds, [this] { FinishLoad(); });
}

void SimulatedBannerAd::SetVisible(bool bVisible) {
    m_bVisible = bVisible;
    m_Mediation.Banner.bOnScreen = m_bVisible && m_bLoaded;
}

void SimulatedBannerAd::FinishLoad() {
    FSimulatedAdUnit& Unit = m_Mediation.Banner;
    if (const std::optional<FAdError> Error = Unit.RollLoad()) {
        OnLoadFailed.Raise(*Error);
        return;
    }
    // The exchange lets just the first fill start the loop; a second loop would double the refresh
    // rate.
    if (!std::exchange(m_bLoaded, true)) {
        KeepRefreshing();
    }
    Unit.bOnScreen = m_bVisible;
    if (m_bVisible) {
        Unit.ReportImpression();
    }
    OnLoaded.Raise(Unit.GetDetails());
}

void SimulatedBannerAd::KeepRefreshing() {
    CallLater(*this, m_Mediation.BannerRefreshSeconds, [this] {
        if (m_bVisible) {
            Load();
        }
        // Goes on while hidden, so refreshing resumes once shown.
        KeepRefreshing();
    });
}

}  // namespace Platform
