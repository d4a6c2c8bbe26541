/*
 * Puts localised text into a label. Start takes the label's authored text as the id and looks it
 * up, SetText supplies finished text, and UpdateText looks the id up again; all end in Show, which
 * does nothing without a label.
 */
#include "foundation/locale/LocaleText.h"

#include "engine/ui/Text.h"
#include "foundation/locale/Locale.h"

#include <string_view>

namespace Larkspur {

void LocaleText::UpdateText(const Locale& Loc) {
    Show(Loc.Get(Sid));
}

void LocaleText::SetText(std::string NewText, std::string NewSid) {
    Sid = std::move(NewSid);
    IsInitialised = true;
    Show(std::move(NewText));
}

void LocaleText::Start() {
    auto* OwnLabel = GetComponent<Engine::Text>();
    // A SetText that came first wins: its text is not overwritten here.
    if (IsInitialised || !Locale::Get() || !OwnLabel) {
        return;
    }
    Label = OwnLabel;
    Sid = Label->GetText();
    Show(Locale::GetText(Sid));
}

void LocaleText::Show(std::string Text) {
    if (!Label) {
        return;
    }
    if (IsCheckForNewline) {
        constexpr std::string_view Mark = "\\N";
        for (std::size_t At = Text.find(Mark); At != std::string::npos; At = Text.find(Mark, At)) {
            Text.replace(At, Mark.size(), 1, '\n');
        }
    }
    Label->SetText(Text);
}

}  // namespace Larkspur
