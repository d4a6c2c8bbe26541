/*
 * Shows the switches for sound, music, vibration and camera. OnEnable reads the current states
 * into flags, and the Set methods only draw those flags. A click flips its flag, redraws the marks
 * and then passes the new value on to the audio, the haptics, the stored settings or the running
 * match.
 */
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
    // Without an Audio instance the two sound flags and their marks keep their previous state.
    if (const Audio* Sound = Audio::Get()) {
        // Any volume above zero counts as on. A volume of 0.4 therefore shows as on, and switching
        // it off and on again sets it to 1.
        bSFXOn = Sound->GetSFXVolume() > 0;
        SetSFX();
        bMusicOn = Sound->GetBGMusicVolume() > 0;
        SetMusic();
    }
    bVibroOn = Platform::IHaptics::Get().IsEnabled();
    SetVibro();
    Version->SetText(std::string("v.") + BuildInfo::Version());
    // The lobby also opens when the mode's controller has failed to load.
    const GameMode* Match = GameMode::Find();
    // A running match decides the camera state. Without one the stored preference does, and a
    // missing entry falls back to 1, which means top-down.
    bTopDown = Match ? Match->GetCamFOVMode() : Prefs::GetInt(GameMode::TopdownKey, 1) == 1;
    SetCam();
}

void SettingsPanel::SetSFX() {
    ShowMark(*SFXOnImage, *SFXOffImage, bSFXOn);
}

void SettingsPanel::SetMusic() {
    ShowMark(*MusicOnImage, *MusicOffImage, bMusicOn);
}

void SettingsPanel::SetVibro() {
    ShowMark(*VibroOnImage, *VibroOffImage, bVibroOn);
}

void SettingsPanel::SetCam() {
    ShowMark(*TopDownCamOnImage, *TopDownCamOffImage, bTopDown);
}

void SettingsPanel::OnSoundsClick() {
    bSFXOn = !bSFXOn;
    SetSFX();
    if (Audio* Sound = Audio::Get()) {
        Sound->SetSFXVolume(bSFXOn ? 1 : 0);
    }
}

void SettingsPanel::OnMusicClick() {
    bMusicOn = !bMusicOn;
    SetMusic();
    if (Audio* Sound = Audio::Get()) {
        Sound->SetMusicVolume(bMusicOn ? 1 : 0);
    }
}

void SettingsPanel::OnVibroClick() {
    bVibroOn = !bVibroOn;
    SetVibro();
    Platform::IHaptics::Get().SetEnabled(bVibroOn);
    // Switching on gives a light sample pulse, after the haptics have been enabled; switching off
    // gives none.
    if (bVibroOn) {
        VibroController::Vibrate(VibroController::EVibroPower::LIGHT);
    }
    Persistence::SetVibration(bVibroOn ? 1 : 0);
}

void SettingsPanel::OnCamClick() {
    bTopDown = !bTopDown;
    SetCam();
    // Stored even when no match exists, since OnEnable then has only this value to read.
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
