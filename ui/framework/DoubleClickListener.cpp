/*
 * Counts clicks against a window of game time that every unpaired click reopens: with 0.5 seconds,
 * clicks at 0, 0.8 and 1.1 report once, at 1.1.
 */
#include "ui/framework/DoubleClickListener.h"

using namespace Engine;

namespace Larkspur {

void DoubleClickListener::Update() {
    if (ClickDelayRemained > 0) {
        ClickDelayRemained -= Time::DeltaTime();
    }
}

void DoubleClickListener::OnPointerClick(const FPointerEvent&) {
    if (++ClickCount > 1 && ClickDelayRemained > 0) {
        EventDoubleClick.Raise();
        ClickDelayRemained = -1;
        ClickCount = 0;
    } else {
        ClickDelayRemained = ClickDelay;
    }
}

}  // namespace Larkspur
