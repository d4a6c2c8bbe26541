#pragma once

#include "platform/consent/IConsentService.h"

namespace Platform {

// By default consent is required and the player gives it at once. The update fails while the device is offline.
class SimulatedConsentService final : public IConsentService {
public:
    static SimulatedConsentService& Get();

    bool bConsentRequired = true;
    bool bUserConsents = true;
    // Real seconds that the update and the consent form's load take, and that the player spends on a form.
    double UpdateSeconds = 0;
    double FormLoadSeconds = 0;
    double FormSeconds = 0;
    // The message with which each step fails.
    std::optional<std::string> UpdateError;
    std::optional<std::string> FormError;
    std::optional<std::string> PrivacyOptionsError;
    // Set it to Obtained for a player who answered in an earlier run.
    EConsentStatus Status = EConsentStatus::Unknown;

    int FormsShown = 0;
    int PrivacyOptionsShown = 0;

    EConsentStatus GetConsentStatus() const override { return Status; }
    bool HasUserConsented() const override { return Status == EConsentStatus::Obtained && bUserConsents; }
    EPrivacyOptionsStatus GetPrivacyOptionsStatus() const override;
    bool IsFormOnScreen() const override { return m_bFormOnScreen; }

    void UpdateConsentInformation(Callback OnDone) override;
    void LoadAndShowFormIfRequired(Callback OnDone) override;
    void ShowPrivacyOptionsForm(Callback OnDone) override;

private:
    void ShowForm(Callback OnDone);

    bool m_bFormOnScreen = false;
};

}  // namespace Platform
