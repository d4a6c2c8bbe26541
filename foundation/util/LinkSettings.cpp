/*
 * Binds the link fields to JSON keys of the same names and loads them from the config called
 * "Links".
 */
#include "foundation/util/LinkSettings.h"

#include "engine/assets/ConfigAssets.h"

namespace Larkspur {

ENGINE_DEFINE_JSON_CONFIG(FLinkSettings, PublisherPrivacyPolicy, PublisherPrivacyAnchor, DeveloperTermsAndPrivacy,
                          DeveloperSocialProfile, StorePagePrefix)

std::optional<FLinkSettings> FLinkSettings::Load() {
    return Engine::ConfigAssets::Load<FLinkSettings>("Links");
}

}  // namespace Larkspur
