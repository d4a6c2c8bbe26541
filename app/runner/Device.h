#pragma once

#include "app/runner/FSessionOptions.h"

namespace Gorvane::App {

// The simulated phone, as the runner sees it.
class Device {
public:
    // Scripts the simulated services; call it before the first frame.
    static void Configure(const FDeviceOptions& Options);

    // While a full-screen ad plays, the game cannot be touched.
    static bool IsShowingAd();
    static int CountAdsShown();
};

}  // namespace Gorvane::App
