#pragma once

#include "app/runner/FSessionOptions.h"

#include <string_view>

namespace Gorvane::App {

// The simulated phone, as the runner sees it.
class Device {
public:
    // Scripts the simulated services; call it before the first frame.
    static void Configure(const FDeviceOptions& Options);

    // While a full-screen ad plays, the game cannot be touched.
    static bool IsShowingAd();
    static int CountAdsShown();
    // Whether a log line reports one of the outages that the options ask for.
    static bool IsScriptedOutage(std::string_view Message);
};

}  // namespace Gorvane::App
