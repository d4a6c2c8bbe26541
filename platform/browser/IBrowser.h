#pragma once

#include "engine/core/Service.h"

#include <string>

namespace Platform {

// The device's web browser.
class IBrowser : public Engine::Service {
public:
    static IBrowser& Get();

    virtual void OpenURL(const std::string& Url) = 0;
};

}  // namespace Platform
