/*
 * Plays a full-screen ad from load to close, with each step scheduled on a later frame and tied to
 * the ad's lifetime. Load makes it ready, Show uses that up, and Display picks the ending that
 * Close then reports.
 */
#include "platform/ads/SimulatedFullScreenAd.h"

#include "platform/common/CallLater.h"
#include "platform/common/Chance.h"

#include <utility>

namespace Platform {

namespace {

constexpr int ShowErrorCode = 410;

}  // namespace

void SimulatedFullScreenAd::Load() {
    ++m_Unit.LoadRequests;
    CallLater(*this, m_Unit.LoadSeconds, [this] { FinishLoad(); });
}

void SimulatedFullScreenAd::Show() {
    // The exchange spends the loaded ad even when the show fails, so another load is needed. An
    // unready ad fails without a roll.
    if (std::exchange(m_bReady, false) && !Chance(m_Unit.ShowFailureRate)) {
        m_Unit.bOnScreen = true;
        CallNextFrame(*this, [this] { Display(); });
        return;
    }
    ++m_Unit.FailedShows;
    CallNextFrame(*this, [this] { OnDisplayFailed.Raise({ShowErrorCode, "Show failed", m_Unit.GetDetails()}); });
}

void SimulatedFullScreenAd::FinishLoad() {
    if (const std::optional<FAdError> Error = m_Unit.RollLoad()) {
        OnLoadFailed.Raise(*Error);
        return;
    }
    m_bReady = true;
    OnLoaded.Raise(m_Unit.GetDetails());
}

void SimulatedFullScreenAd::Display() {
    const bool bWatched = !Chance(m_Unit.EarlyCloseRate);
    // With AdSeconds at 30, a watched ad closes after 30 seconds and an early close comes after
    // 15.
    CallLater(*this, m_Mediation.AdSeconds * (bWatched ? 1 : 0.5), [this, bWatched] { Close(bWatched); });
    m_Unit.ReportImpression();
    m_Shown = m_Unit.GetImpressionDetails();
    OnDisplayed.Raise(m_Shown);
}

void SimulatedFullScreenAd::Close(bool bWatched) {
    m_Unit.bOnScreen = false;
    m_Unit.EarlyCloses += bWatched ? 0 : 1;

    // A reward handler may destroy this ad; Self then tests false and OnClosed is skipped.
    const Engine::Ref<IAd> Self = this;
    if (bWatched && &m_Unit == &m_Mediation.Rewarded) {
        // A late reward still names the display that earned it, whatever has been shown since.
        const auto Reward = [this, Shown = m_Shown] { OnRewarded.Raise(Shown); };
        if (m_Mediation.LateRewardSeconds) {
            CallLater(*this, *m_Mediation.LateRewardSeconds, Reward);
        } else {
            // Without a delay the reward comes before OnClosed, with one after it.
            Reward();
        }
    }
    if (Self) {
        OnClosed.Raise(m_Shown);
    }
}

}  // namespace Platform
