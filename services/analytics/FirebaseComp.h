#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/RunStatic.h"
#include "platform/ads/AdReports.h"

namespace Brenvik {

// Starts the second analytics back end, gives it the player's consent, and reports each ad impression's revenue
// to it for as long as the component lives.
class FirebaseComp final : public Engine::Behaviour {
public:
    bool m_debugLogsOn = false;

    static bool Initialized() { return m_initialized; }
    // True once the dependency check has ended, with or without success.
    static bool HasFinishedStarting() { return m_bCheckEnded; }

    // Does nothing where privacy options are required: there the consent service's own answer governs.
    static void SetConsentValues(bool bHasConsent);
    static void ApplyConsentValues(bool bHasConsent);

    void LogAdPurchase(const Platform::FImpression& Impression);

protected:
    void Start() override;

private:
    Engine::Task<> Initialize();

    static inline Engine::RunStatic<bool> m_initialized{false};
    static inline Engine::RunStatic<bool> m_bCheckEnded{false};
};

}  // namespace Brenvik
