#pragma once

#include "ui/framework/PopupPanel.h"

namespace Engine {
class Text;
}

namespace Gorvane {

// The settings popup. It reads every state when it opens, and each switch takes effect and is stored at once.
class SettingsPanel final : public Larkspur::PopupPanel {
public:
    // Of each pair of marks, the one that tells the state is enabled.
    Engine::Ref<Engine::Image> SFXOnImage;
    Engine::Ref<Engine::Image> SFXOffImage;
    Engine::Ref<Engine::Image> VibroOnImage;
    Engine::Ref<Engine::Image> VibroOffImage;
    Engine::Ref<Engine::Image> MusicOnImage;
    Engine::Ref<Engine::Image> MusicOffImage;
    Engine::Ref<Engine::Image> TopDownCamOnImage;
    Engine::Ref<Engine::Image> TopDownCamOffImage;
    Engine::Ref<Engine::Button> MusicButton;
    Engine::Ref<Engine::Button> VibroButton;
    Engine::Ref<Engine::Button> SFXButton;
    Engine::Ref<Engine::Button> CamButton;
    Engine::Ref<Engine::Button> TermsButton;
    Engine::Ref<Engine::Button> PrivacyButton;
    Engine::Ref<Engine::Text> Version;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    // Each redraws one pair of marks from its state.
    void SetSFX();
    void SetMusic();
    void SetVibro();
    void SetCam();

    void OnSoundsClick();
    void OnMusicClick();
    void OnVibroClick();
    void OnCamClick();
    void OnTermsClick();
    void OnPrivacyClick();

    bool bVibroOn = false;
    bool bSFXOn = false;
    bool bMusicOn = false;
    bool bTopDown = false;
};

}  // namespace Gorvane
