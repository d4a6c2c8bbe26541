/*
 * Simulates the consent flow: the update settles whether consent is required, and the form then
 * moves Required to Obtained. Callbacks run on later frames and are dropped if the service is
 * destroyed first.
 */
#include "platform/consent/SimulatedConsentService.h"

#include "platform/common/CallLater.h"
#include "platform/connectivity/SimulatedConnectivity.h"

namespace Platform {

IConsentService& IConsentService::Get() {
    return Engine::Services::Get<IConsentService, SimulatedConsentService>();
}

SimulatedConsentService& SimulatedConsentService::Get() {
    return dynamic_cast<SimulatedConsentService&>(IConsentService::Get());
}

EPrivacyOptionsStatus SimulatedConsentService::GetPrivacyOptionsStatus() const {
    if (Status == EConsentStatus::Unknown) {
        return EPrivacyOptionsStatus::Unknown;
    }
    // Obtained also maps to Required, so the options stay available after the player has answered.
    return Status == EConsentStatus::NotRequired ? EPrivacyOptionsStatus::NotRequired : EPrivacyOptionsStatus::Required;
}

void SimulatedConsentService::UpdateConsentInformation(Callback OnDone) {
    CallLater(*this, UpdateSeconds, [this, OnDone = std::move(OnDone)] {
        // Being offline overrides UpdateError.
        const std::optional<std::string> Error =
            IConnectivity::Get().IsOnline() ? UpdateError : SimulatedConnectivity::OfflineMessage;
        // Only Unknown is settled here, so a repeated update keeps an answer already given.
        if (!Error && Status == EConsentStatus::Unknown) {
            Status = bConsentRequired ? EConsentStatus::Required : EConsentStatus::NotRequired;
        }
        OnDone(Error);
    });
}

void SimulatedConsentService::LoadAndShowFormIfRequired(Callback OnDone) {
    CallLater(*this, FormLoadSeconds, [this, OnDone = std::move(OnDone)] {
        // FormError wins over the status; without it, a status other than Required ends with no
        // error and no form.
        if (FormError || Status != EConsentStatus::Required) {
            OnDone(FormError);
        } else {
            // The waits add up: a load of 1 second and a form of 2 answer after about 3.
            ShowForm(OnDone);
        }
    });
}

void SimulatedConsentService::ShowPrivacyOptionsForm(Callback OnDone) {
    ++PrivacyOptionsShown;
    CallLater(*this, FormSeconds, [this, OnDone = std::move(OnDone)] { OnDone(PrivacyOptionsError); });
}

void SimulatedConsentService::ShowForm(Callback OnDone) {
    ++FormsShown;
    m_bFormOnScreen = true;
    CallLater(*this, FormSeconds, [this, OnDone = std::move(OnDone)] {
        // Both fields change before the callback, which can then read the final answer.
        m_bFormOnScreen = false;
        Status = EConsentStatus::Obtained;
        OnDone(std::nullopt);
    });
}

}  // namespace Platform
