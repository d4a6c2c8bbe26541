/*
 * Keeps the main camera and the wait objects for reuse, and opens the publisher's pages from the
 * link settings.
 */
#include "foundation/util/Helpers.h"

#include "engine/core/RunStatic.h"
#include "engine/render/Camera.h"
#include "foundation/util/LinkSettings.h"
#include "foundation/util/Utils.h"

#include <map>

using namespace Engine;
using namespace Larkspur;

namespace {

Ref<Engine::Camera> Cam;
RunStatic<std::map<float, WaitForSeconds>> WaitForSecDict;
RunStatic<std::map<float, WaitForSeconds>> WaitForSecRTDict;

}  // namespace

Engine::Camera* Helpers::Camera() {
    if (!Cam) {
        Cam = Engine::Camera::Main();
    }
    return Cam;
}

const WaitForSeconds& Helpers::GetWaitForSeconds(float Time) {
    // try_emplace builds a wait only for a new duration. Map nodes do not move, so references
    // given out earlier survive later insertions.
    return WaitForSecDict->try_emplace(Time, Time).first->second;
}

const WaitForSeconds& Helpers::GetWaitForSecondsRealTime(float Time) {
    // A map of its own, since both kinds of wait use the bare duration as key.
    return WaitForSecRTDict->try_emplace(Time, WaitForSecondsRealtime(Time)).first->second;
}

void Helpers::OnTermsLinkClick() {
    if (const auto Links = FLinkSettings::Load()) {
        Utils::OpenURL(Links->PublisherPrivacyPolicy);
    }
}

void Helpers::OnPrivacyLinkClick() {
    if (const auto Links = FLinkSettings::Load()) {
        Utils::OpenURL(Links->PublisherPrivacyPolicy + Links->PublisherPrivacyAnchor);
    }
}
