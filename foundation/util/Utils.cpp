/*
 * Offers general helpers: number remapping, text changes, opening web pages, and app start-up
 * steps. The page methods load the link settings on each call and do nothing when these are
 * absent; all of them go through OpenURL to the platform's browser.
 */
#include "foundation/util/Utils.h"

#include "engine/assets/AssetLoader.h"
#include "engine/core/Application.h"
#include "engine/core/BuildInfo.h"
#include "engine/core/Log.h"
#include "foundation/util/LinkSettings.h"
#include "platform/browser/IBrowser.h"

using namespace Engine;

namespace Larkspur {

float Utils::Remap(float Value, float AOld, float BOld, float ANew, float BNew) {
    // Remapping 5 from 0..10 to 100..200 gives 150. AOld and BOld must differ, as their difference
    // is the divisor.
    return (Value - AOld) / (BOld - AOld) * (BNew - ANew) + ANew;
}

float Utils::Remap(float Value, Vec2 From, Vec2 To, bool bClamped) {
    const float Raw = Remap(Value, From.x, From.y, To.x, To.y);
    return bClamped ? Clamp(Raw, To.x, To.y) : Raw;
}

std::string Utils::RemoveAllWhitespacesAndNewLines(std::string InString) {
    return ExtensionMethods::RemoveNewLinesAndSpaces(std::move(InString));
}

std::optional<std::u16string> Utils::XorEncryption(std::u16string EncryptMe, int Key) {
    if (EncryptMe.empty()) {
        return std::nullopt;
    }
    for (char16_t& Unit : EncryptMe) {
        // The cast drops the upper bits: key 0x10001 acts as 1 and turns 0x0041 into 0x0040.
        Unit ^= static_cast<char16_t>(Key);
    }
    return EncryptMe;
}

void Utils::OpenURL(const std::string& Url, std::string_view /*PageTitle*/) {
    Platform::IBrowser::Get().OpenURL(Url);
}

void Utils::OpenTermsAndPrivacyUrl() {
    if (const auto Links = FLinkSettings::Load()) {
        OpenURL(Links->DeveloperTermsAndPrivacy);
    }
}

void Utils::OpenInstagramUrl() {
    if (const auto Links = FLinkSettings::Load()) {
        OpenURL(Links->DeveloperSocialProfile);
    }
}

void Utils::OpenGameStoreUrl() {
    if (const auto Links = FLinkSettings::Load()) {
        OpenURL(Links->StorePagePrefix + *Application::Identifier);
    }
}

void Utils::SleepAndLogDisable() {
    Application::bScreenNeverSleeps = true;
    Log::SetEnabled(BuildInfo::IsDebugBuild());
}

Routine Utils::LoadConfigPrefab(Ref<Transform> Parent) {
    const auto Load = AssetLoader::InstantiateAsync("Assets/_RLX/Prefabs/General/Configs.prefab");
    const std::optional<Ref<Object>> Loaded = co_await Load;
    // Two cases end here: the load gave no result, or it gave a reference whose object is gone.
    if (!Loaded || !*Loaded) {
        Log::Error("Unable to load Confgis!");
        co_return;
    }
    (*Loaded)->GetTransform().SetParent(Parent, EKeep::World);
}

}  // namespace Larkspur
