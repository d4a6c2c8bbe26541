/*
 * Sets the text, brings the toast in and starts a countdown that hides it after 1.2 unscaled
 * seconds.
 */
#include "ui/framework/UIPopupMessage.h"

#include "engine/ui/Text.h"
#include "foundation/locale/Locale.h"
#include "ui/framework/UIShowHideElement.h"

using namespace Engine;

namespace Larkspur {
namespace {

constexpr float VisibleSeconds = 1.2f;

}  // namespace

void UIPopupMessage::Show(const std::string& sid) {
    // The countdown of the previous message would otherwise hide the new one too early.
    HideDelayCroutineHandle.Stop();
    Description->SetText(Locale::GetText(sid));
    SHE->Show(true);
    HideDelayCroutineHandle = StartRoutine(RunHideCountdown(VisibleSeconds));
}

void UIPopupMessage::Hide() {
    HideDelayCroutineHandle.Stop();
    SHE->Hide(false);
}

Routine UIPopupMessage::RunHideCountdown(float Delay) {
    while (Delay > 0) {
        Delay -= Time::UnscaledDeltaTime();
        co_await NextFrame();
    }
    Hide();
}

}  // namespace Larkspur
