#include "ui/screens/combat/UIPreCombatHelper.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "foundation/locale/Locale.h"

#include <fmt/format.h>

using namespace Engine;

namespace Gorvane {
namespace {

constexpr Vec3 PunchStrength{0.1f};
constexpr float PunchDuration = 0.5f;
constexpr int PunchVibrato = 1;
constexpr float PunchElasticity = 1;

}  // namespace

Routine UIPreCombatHelper::TimerCoroutine(std::function<void()> Callback) {
    InGameUI->SetActive(false);
    // Counted in steps, not against the clock, so that long frames cannot skip the last text.
    while (Duration > 0) {
        Duration -= 1;
        TimerText->SetText(Duration > 0 ? fmt::to_string(Duration) : Larkspur::Locale::GetText("SID_GO"));
        Tweens::PunchScale(TimerText->GetTransform(), PunchStrength, PunchDuration, PunchVibrato, PunchElasticity);
        co_await WaitForSeconds(1);
    }
    Callback();
    InGameUI->SetActive(true);
    GetObject().SetActive(false);
}

}  // namespace Gorvane
