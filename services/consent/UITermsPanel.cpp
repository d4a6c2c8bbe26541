/*
 * Turns button clicks into an acceptance event or a web page, and destroys the panel's object on
 * acceptance.
 */
#include "services/consent/UITermsPanel.h"

#include "engine/ui/Button.h"
#include "platform/browser/IBrowser.h"

namespace Brenvik {

void UITermsPanel::OnAcceptClick() {
    // Raised before Hide, so listeners are told before the panel asks for its own destruction.
    e_onAcceptResult.Raise();
    Hide();
}

void UITermsPanel::OnPrivacyClick() {
    if (!PrivacyLink.empty()) {
        Platform::IBrowser::Get().OpenURL(PrivacyLink);
    }
}

void UITermsPanel::Hide() {
    Engine::Object::Destroy(&GetObject());
}

void UITermsPanel::Awake() {
    AcceptButton->OnClick.Add(this, &UITermsPanel::OnAcceptClick);
    PrivacyButton->OnClick.Add(this, &UITermsPanel::OnPrivacyClick);
    // The scene may leave this button unset, hence the check.
    if (TermsButton) {
        TermsButton->OnClick.Add(this, &UITermsPanel::OnPrivacyClick);
    }
}

void UITermsPanel::Start() {
    GetTransform().SetAsLastSibling();
}

}  // namespace Brenvik
