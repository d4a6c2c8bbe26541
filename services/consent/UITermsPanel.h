#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

#include <string>

namespace Engine {
class Button;
}

namespace Brenvik {

// The game's own terms panel. It can only be accepted.
class UITermsPanel : public Engine::Behaviour {
public:
    Engine::Event<> e_onAcceptResult;
    Engine::Ref<Engine::Button> AcceptButton;
    Engine::Ref<Engine::Button> PrivacyButton;
    // Optional; it opens the same page as the privacy button.
    Engine::Ref<Engine::Button> TermsButton;
    std::string PrivacyLink;

    virtual void OnAcceptClick();
    virtual void OnPrivacyClick();
    virtual void Hide();

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Brenvik
