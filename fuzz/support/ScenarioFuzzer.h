#pragma once

#include "fuzz/support/FuzzRun.h"

namespace Fuzz {

// A target whose inputs are scenarios defines this, and gets libFuzzer's entry points with a JsonMutator behind them.
// Of a scenario that has an "Assets" part only that part changes, starting from the authored files.
void RunScenario(FuzzRun& Run);

}  // namespace Fuzz
