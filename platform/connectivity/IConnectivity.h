#pragma once

#include "engine/core/Event.h"
#include "engine/core/Service.h"

namespace Platform {

// The device's network state.
class IConnectivity : public Engine::Service {
public:
    static IConnectivity& Get();

    virtual bool IsOnline() const = 0;

    Engine::Event<bool> EventOnlineChanged;
};

}  // namespace Platform
