#pragma once

#include <optional>
#include <string>

namespace Larkspur {

// The web pages that the game can open, from assets/config/Links.json.
struct FLinkSettings {
    std::string PublisherPrivacyPolicy;
    // Appended to the policy's address to reach its privacy section.
    std::string PublisherPrivacyAnchor;
    std::string DeveloperTermsAndPrivacy;
    std::string DeveloperSocialProfile;
    // The application's identifier is appended to it.
    std::string StorePagePrefix;

    // None, with an error log, when the settings are missing or malformed.
    static std::optional<FLinkSettings> Load();
};

}  // namespace Larkspur
