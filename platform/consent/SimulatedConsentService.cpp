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
    return Status == EConsentStatus::NotRequired ? EPrivacyOptionsStatus::NotRequired : EPrivacyOptionsStatus::Required;
}

void SimulatedConsentService::UpdateConsentInformation(Callback OnDone) {
    CallNextFrame(*this, [this, OnDone = std::move(OnDone)] {
        const std::optional<std::string> Error =
            IConnectivity::Get().IsOnline() ? UpdateError : SimulatedConnectivity::OfflineMessage;
        if (!Error && Status == EConsentStatus::Unknown) {
            Status = bConsentRequired ? EConsentStatus::Required : EConsentStatus::NotRequired;
        }
        OnDone(Error);
    });
}

void SimulatedConsentService::LoadAndShowFormIfRequired(Callback OnDone) {
    if (FormError || Status != EConsentStatus::Required) {
        CallNextFrame(*this, [Error = FormError, OnDone = std::move(OnDone)] { OnDone(Error); });
        return;
    }
    ++FormsShown;
    CallLater(*this, FormSeconds, [this, OnDone = std::move(OnDone)] {
        Status = EConsentStatus::Obtained;
        OnDone(std::nullopt);
    });
}

void SimulatedConsentService::ShowPrivacyOptionsForm(Callback OnDone) {
    ++PrivacyOptionsShown;
    CallLater(*this, FormSeconds, [this, OnDone = std::move(OnDone)] { OnDone(PrivacyOptionsError); });
}

}  // namespace Platform
