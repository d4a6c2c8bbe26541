#pragma once

#include "engine/core/Service.h"

#include <functional>
#include <optional>
#include <string>

namespace Platform {

enum class EConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class EPrivacyOptionsStatus { Unknown, NotRequired, Required };

const char* ToString(EConsentStatus Status);
const char* ToString(EPrivacyOptionsStatus Status);

// The consent-management service. Its answers come on later frames.
class IConsentService : public Engine::Service {
public:
    // Gets the error's message, or none.
    using Callback = std::function<void(const std::optional<std::string>& Error)>;

    static IConsentService& Get();

    // Obtained means that the player has answered the form, either way.
    virtual EConsentStatus GetConsentStatus() const = 0;
    // The player's answer; false while there is none.
    virtual bool HasUserConsented() const = 0;
    bool HasUserRefused() const { return GetConsentStatus() == EConsentStatus::Obtained && !HasUserConsented(); }
    virtual EPrivacyOptionsStatus GetPrivacyOptionsStatus() const = 0;
    // Whether the consent form is waiting for the player.
    virtual bool IsFormOnScreen() const = 0;

    virtual void UpdateConsentInformation(Callback OnDone) = 0;
    virtual void LoadAndShowFormIfRequired(Callback OnDone) = 0;
    virtual void ShowPrivacyOptionsForm(Callback OnDone) = 0;
};

}  // namespace Platform
