#pragma once

#include "services/rateus/RateUsController.h"

namespace Gorvane {

// Asks only players who have unlocked a hero, or are more than half way to their first.
class RateUsCTR_VORKA final : public Larkspur::RateUsController {
public:
    bool ShowRateUsCondition(int OpenedSkinIdx, bool /*BoolParam*/, float OpenedSkinPercent) const override {
        return OpenedSkinPercent > 0.5f || OpenedSkinIdx > 0;
    }
};

}  // namespace Gorvane
