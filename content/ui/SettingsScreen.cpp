/*
 * Builds the settings popup as a column of equal rows: four switches with on and off marks, three
 * link or option buttons and a version text. The pieces are handed to the panel's fields, and the
 * panel decides later which marks to show.
 */
#include "content/ui/SettingsScreen.h"

#include "content/ui/UiKit.h"
#include "services/consent/UIUMPSettingsButton.h"
#include "ui/screens/settings/SettingsPanel.h"

using namespace Engine;

namespace Gorvane::Content {
namespace {

using namespace UiKit;

// The frame's rows, counted from its top.
FBox Row(int Index) {
    // Row 0 spans 170 to 290 below the top and row 1 spans 310 to 430, a gap of 20. Row 7 ends at
    // 1270 in a frame 1280 high, so one more row needs a taller frame.
    return {{0, -230 - 140.f * static_cast<float>(Index)}, {720, 120}, Anchor::Top};
}

// The caption moves aside for the mark.
void AddMarks(Button& Switch, Ref<Image>& OnMark, Ref<Image>& OffMark) {
    // Both marks share this box and both are left active, so one has to be hidden to show the
    // state.
    constexpr FBox MarkBox{{-70, 0}, {80, 80}, Anchor::Right};
    PlaceCaption(Switch, {{-60, 0}, {560, 120}});
    OnMark = &AddImage(Switch, "On", MarkBox, Palette::Confirm);
    OffMark = &AddImage(Switch, "Off", MarkBox, Palette::Plate);
}

}  // namespace

SettingsPanel& BuildSettingsPanel(Object& Parent) {
    auto& Panel = AddPopup<SettingsPanel>(Parent, "SettingsPanel", {840, 1280});
    Object& Frame = Panel.ScalableRect->GetObject();
    AddLocalisedLabel(Frame, "Title", {{0, -80}, {560, 100}, Anchor::Top}, "SID_SETTINGS");
    AddCloseButton(Panel);

    Panel.SFXButton = &AddButton(Frame, "SoundsButton", Row(0), "SID_SOUNDS");
    Panel.MusicButton = &AddButton(Frame, "MusicButton", Row(1), "SID_MUSIC");
    Panel.VibroButton = &AddButton(Frame, "VibrationButton", Row(2), "SID_VIBRATION");
    Panel.CamButton = &AddButton(Frame, "CameraButton", Row(3), "SID_TOP_DOWN_CAMERA");
    // The marks become children of the switches, so the buttons above must exist first.
    AddMarks(*Panel.SFXButton, Panel.SFXOnImage, Panel.SFXOffImage);
    AddMarks(*Panel.MusicButton, Panel.MusicOnImage, Panel.MusicOffImage);
    AddMarks(*Panel.VibroButton, Panel.VibroOnImage, Panel.VibroOffImage);
    AddMarks(*Panel.CamButton, Panel.TopDownCamOnImage, Panel.TopDownCamOffImage);

    Panel.TermsButton = &AddButton(Frame, "TermsButton", Row(4), "SID_TERMS");
    Panel.PrivacyButton = &AddButton(Frame, "PrivacyButton", Row(5), "SID_PRIVACY");
    Button& Options = AddButton(Frame, "PrivacyOptionsButton", Row(6), "SID_PRIVACY_OPTIONS");
    // The panel keeps no pointer to this button; the component added here is what serves it.
    Options.GetObject().AddComponent<Brenvik::UIUMPSettingsButton>();
    Panel.Version = &AddLabel(Frame, "Version", Row(7));
    return Panel;
}

}  // namespace Gorvane::Content
