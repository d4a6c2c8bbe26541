// The real game on hostile config assets, manifests, language files and settings. It may be unplayable on them, but
// it must not crash or hang.

#include "fuzz/support/Playthrough.h"
#include "fuzz/support/ScenarioFuzzer.h"

void Fuzz::RunScenario(FuzzRun& Run) {
    PlayThrough(Run);
}
