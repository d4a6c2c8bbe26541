#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Larkspur {

// Base of a cloud-save service.
class ACloudService : public Engine::Behaviour {
public:
    // Takes whether the load succeeded.
    using OnCloudSaveLoaded = Engine::Event<bool>;

    OnCloudSaveLoaded EventOnCloudSaveLoaded;

    // The base has nothing to load from, and fails at once.
    virtual void CloudLoad() { OnLoadComplete(false); }
    virtual void OnLoadComplete(bool bResult) { EventOnCloudSaveLoaded.Raise(bResult); }
};

}  // namespace Larkspur
