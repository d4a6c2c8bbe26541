#include "ui/screens/settings/SettingsPanel.h"

#include "engine/core/BuildInfo.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/audio/Audio.h"
#include "foundation/components/VibroController.h"
#include "foundation/persistence/Persistence.h"
#include "foundation/util/Helpers.h"
#include "match/modes/GameMode.h"
#include "platform/haptics/IHaptics.h"

using namespace Engine;
using namespace Larkspur;

namespace Gorvane {
namespace {

void ShowMark(Image& OnMark, Image& OffMark, bool bOn) {
    OnMark.bEnabled = bOn;
    OffMark.bEnabled = !bOn;
}

}  // namespace

void SettingsPanel::Awake() {
    MusicButton->OnClick.Add(this, &SettingsPanel::OnMusicClick);
    SFXButton->OnClick.Add(this, &SettingsPanel::OnSoundsClick);
    CamButton->OnClick.Add(this, &SettingsPanel::OnCamClick);
    TermsButton->OnClick.Add(this, &SettingsPanel::OnTermsClick);
    PrivacyButton->OnClick.Add(this, &SettingsPanel::OnPrivacyClick);
    VibroButton->OnClick.Add(this, &SettingsPanel::OnVibroClick);
}

void SettingsPanel::OnEnable() {
    if (const Audio* Sound = Audio::Get()) {
        SetSFX(Sound->GetSFXVolume() > 0);
        SetMusic(Sound->GetBGMusicVolume() > 0);
    }
    SetVibro(Platform::IHaptics::Get().IsEnabled());
    Version->SetText(std::string("v.") + BuildInfo::Version());
    if (const GameMode* Match = GameMode::Find()) {
        SetCam(Match->GetCamFOVMode());
    }
}

void SettingsPanel::SetSFX(bool bOn) {
    bSFXOn = bOn;
    ShowMark(*SFXOnImage, *SFXOffImage, bOn);
}

void SettingsPanel::SetMusic(bool bOn) {
    bMusicOn = bOn;
    ShowMark(*MusicOnImage, *MusicOffImage, bOn);
}

void SettingsPanel::SetVibro(bool bOn) {
    bVibroOn = bOn;
    ShowMark(*VibroOnImage, *VibroOffImage, bOn);
}

void SettingsPanel::SetCam(bool bOn) {
    bTopDown = bOn;
    ShowMark(*TopDownCamOnImage, *TopDownCamOffImage, bOn);
}

void SettingsPanel::OnSoundsClick() {
    SetSFX(!bSFXOn);
    if (Audio* Sound = Audio::Get()) {
        Sound->SetSFXVolume(bSFXOn ? 1 : 0);
    }
}

void SettingsPanel::OnMusicClick() {
    SetMusic(!bMusicOn);
    if (Audio* Sound = Audio::Get()) {
        Sound->SetMusicVolume(bMusicOn ? 1 : 0);
    }
}

void SettingsPanel::OnVibroClick() {
    SetVibro(!bVibroOn);
    Platform::IHaptics::Get().SetEnabled(bVibroOn);
    if (bVibroOn) {
        VibroController::Vibrate(VibroController::EVibroPower::LIGHT);
    }
    Persistence::SetVibration(bVibroOn ? 1 : 0);
}

void SettingsPanel::OnCamClick() {
    SetCam(!bTopDown);
    Prefs::SetInt(GameMode::TopdownKey, bTopDown ? 1 : 0);
    if (GameMode* Match = GameMode::Find()) {
        Match->SetCamFOVMode(bTopDown);
    }
}

void SettingsPanel::OnTermsClick() {
    Close();
    Helpers::OnTermsLinkClick();
}

void SettingsPanel::OnPrivacyClick() {
    Close();
    Helpers::OnPrivacyLinkClick();
}

}  // namespace Gorvane
