#pragma once

#include "platform/browser/IBrowser.h"

#include <string>
#include <vector>

namespace Platform {

// Opens nothing; it records the addresses it was given.
class SimulatedBrowser final : public IBrowser {
public:
    static SimulatedBrowser& Get();

    void OpenURL(const std::string& Url) override { OpenedUrls.push_back(Url); }

    std::vector<std::string> OpenedUrls;
};

}  // namespace Platform
