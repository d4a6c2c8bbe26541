#pragma once

#include "match/modes/GMArcade.h"

namespace Gorvane {

// The same bots on a generated grid of props. Pays hero-unlock progress only.
class GMArena final : public GMArcade {
public:
    void HandleGameOver(bool bIsTimeOut) override;

protected:
    void OnEnvironmentLoaded() override;
};

}  // namespace Gorvane
