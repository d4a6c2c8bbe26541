/*
 * Works the switches and links of the settings popup and compares the marks on screen with the
 * stored preferences. Each switch is an on and an off image of which one is enabled, and Marks
 * reads all four pairs in a fixed order. The tests also cover a restart, missing managers and an
 * old stored volume between off and full.
 */
#include "ui/screens/settings/SettingsPanel.h"

#include "engine/assets/AssetLoader.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/audio/Audio.h"
#include "match/camera/CamFOV.h"
#include "platform/browser/SimulatedBrowser.h"
#include "platform/haptics/SimulatedHaptics.h"
#include "tests/support/GameFixture.h"
#include "ui/screens/lobby/UILobby.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::ElementsAre;

namespace Gorvane {
namespace {

struct Settings : GameFixture {
    static SettingsPanel& Panel() { return *Lobby().SettingsPanel; }

    static bool IsOn(const Image& OnMark, const Image& OffMark) {
        // Both marks on or both off would be a broken switch, so that fails here before the on
        // mark is taken as the answer.
        EXPECT_NE(OnMark.bEnabled, OffMark.bEnabled);
        return OnMark.bEnabled;
    }

    // Sounds, music, vibration and the top-down camera.
    static std::vector<bool> Marks() {
        const SettingsPanel& P = Panel();
        return {IsOn(*P.SFXOnImage, *P.SFXOffImage), IsOn(*P.MusicOnImage, *P.MusicOffImage),
                IsOn(*P.VibroOnImage, *P.VibroOffImage), IsOn(*P.TopDownCamOnImage, *P.TopDownCamOffImage)};
    }
};

TEST_F(Settings, EachSwitchFlipsItsOwnMarkAndIsKeptForTheNextRun) {
    Boot();
    Tap("SettingsButton");
    EXPECT_EQ(Panel().Version->GetText(), std::string("v.") + BuildInfo::Version());
    // Vibration starts off, the other three on.
    std::vector<bool> Expected{true, true, false, true};
    EXPECT_EQ(Marks(), Expected);

    // The buttons come in the order of Marks. Comparing the whole list after each tap also catches
    // a switch that changes a neighbour's mark.
    auto Mark = Expected.begin();
    for (const char* Switch : {"SoundsButton", "MusicButton", "VibrationButton", "CameraButton"}) {
        Tap(Switch);
        (*Mark++).flip();
        EXPECT_EQ(Marks(), Expected) << Switch;
    }
    // With the top-down camera switched off, the match camera uses its field of view.
    EXPECT_TRUE(Match().CamFOV->bUseFOV);
    EXPECT_EQ(Prefs::GetFloat("BG_MUSIC_VOLUME", -1), 0);
    EXPECT_EQ(Prefs::GetInt("VibrOnOff", -1), 1);
    EXPECT_EQ(Prefs::GetInt("bTopdown", -1), 0);

    // After a restart the marks can come only from what was stored.
    Relaunch();
    WaitForLobby();
    Tap("SettingsButton");
    EXPECT_EQ(Marks(), Expected);
}

TEST_F(Settings, TheSwitchesWorkWithoutAMatchControllerOrAnAudioManager) {
    // Has to happen before the boot, so that the arcade match finds no prefab to start from.
    AssetLoader::UnregisterTemplate("GameModes/BP_Combat_Arcade.prefab");
    Boot();
    ClearLog();
    Tap("SettingsButton");
    EXPECT_THAT(Marks(), ElementsAre(true, true, false, true));

    Larkspur::Audio::I = nullptr;
    Tap("SoundsButton");
    Tap("CameraButton");
    EXPECT_THAT(Marks(), ElementsAre(false, true, false, false));
    // The mark flips without the audio manager, but no volume of 0 is stored, while the camera
    // choice below is.
    EXPECT_EQ(Prefs::GetFloat("SOUND_VOLUME", 1), 1);
    EXPECT_EQ(Prefs::GetInt("bTopdown", -1), 0);
}

TEST_F(Settings, AHalfVolumeReadsAsOnAndComesBackFull) {
    Prefs::SetFloat("SOUND_VOLUME", 0.5f);
    Boot();
    Tap("SettingsButton");
    // Half volume counts as on, so the first tap stores 0; the second stores 1, not the earlier
    // 0.5.
    for (const float Stored : {0.f, 1.f}) {
        Tap("SoundsButton");
        EXPECT_EQ(Prefs::GetFloat("SOUND_VOLUME", -1), Stored);
    }
}

TEST_F(Settings, OnlyTurningVibrationOnGivesAPulse) {
    Boot();
    Tap("SettingsButton");
    Tap("VibrationButton");
    Advance(1);
    Tap("VibrationButton");
    // The first tap turns vibration on and gives the one pulse; the second turns it off in
    // silence.
    EXPECT_THAT(Platform::SimulatedHaptics::Get().GetTaps(), ElementsAre(Platform::EHapticStrength::Light));
    EXPECT_FALSE(Platform::SimulatedHaptics::Get().IsEnabled());
}

TEST_F(Settings, ALinkClosesThePopupAndOpensItsPage) {
    Boot();
    for (const char* Link : {"TermsButton", "PrivacyButton"}) {
        Tap("SettingsButton");
        Tap(Link);
        EXPECT_TRUE(Panel().IsClosing());
    }
    EXPECT_THAT(Platform::SimulatedBrowser::Get().OpenedUrls,
                ElementsAre(testing::EndsWith("/privacy-policy"), testing::EndsWith("/privacy-policy#privacy")));
}

}  // namespace
}  // namespace Gorvane
