#pragma once

#include "engine/core/Math.h"
#include "match/boosts/FBoost.h"

namespace Gorvane::Content {

// The colour of a boost wherever it shows: its pick-up, its aura and its timer.
Engine::Color GetBoostColor(EBoostType Type);

// The pick-up template of every boost type.
void RegisterBoostPickUps();

}  // namespace Gorvane::Content
