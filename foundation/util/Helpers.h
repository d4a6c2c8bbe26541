#pragma once

#include "engine/core/Waits.h"

namespace Engine {
class Camera;
}

// Shared caches and the links to the publisher's pages.
class Helpers {
public:
    // The main camera, looked up again only once it is gone; null when there is none.
    static Engine::Camera* Camera();

    // One shared wait per distinct duration, kept for the run.
    static const Engine::WaitForSeconds& GetWaitForSeconds(float Time);
    static const Engine::WaitForSeconds& GetWaitForSecondsRealTime(float Time);

    static void OnTermsLinkClick();
    static void OnPrivacyLinkClick();
};
