/*
 * Checks how panels open and close, alone and through the UIManager's list, and where popups are
 * placed in a scene. The time scale separates the animations that run through a pause from those
 * that wait for game time. The waits matter: a popup ignores Close until it has fully opened, so
 * tests that close one let about half a second pass first.
 */
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "tests/ui/framework/CanvasFixture.h"
#include "ui/framework/BigPanel.h"
#include "ui/framework/UIManager.h"

using namespace Engine;
using testing::ElementsAre;

namespace Larkspur {
namespace {

struct Panels : CanvasFixture {
    PopupPanel& AddPopup() {
        PopupPanel& Popup = UiKit::AddPopup(Screen, "Popup", {600, 600});
        UiKit::AddCloseButton(Popup);
        return Popup;
    }
};

TEST_F(Panels, APopupOpensAndClosesOverAPausedGameAgainAndAgain) {
    const Button& Behind = UiKit::AddButton(Screen, "Behind", CenterBox);
    PopupPanel& Popup = AddPopup();
    Time::SetTimeScale(0);
    // The second round shows that closing leaves nothing behind that would upset the next opening.
    for (int Opening = 0; Opening < 2; ++Opening) {
        Popup.Show();
        // No time has passed since Show: the background is still transparent, yet it already
        // blocks the button behind.
        EXPECT_EQ(Popup.Background->Color.A, 0);
        EXPECT_EQ(ScaleOf(*Popup.ScalableRect), 1);
        EXPECT_FALSE(Finger::CanTap(Behind));

        Advance(0.3);
        // At 0.3 seconds the background is done but the popup is still scaling, so neither the tap
        // nor Close takes effect.
        EXPECT_FLOAT_EQ(Popup.Background->Color.A, 0.82f);
        EXPECT_NE(ScaleOf(*Popup.ScalableRect), 1);
        EXPECT_FALSE(Finger::Tap(*Popup.CloseButton));
        Popup.Close();
        EXPECT_FALSE(Popup.IsClosing());

        Advance(0.2);
        EXPECT_FALSE(Popup.IsShowing());
        // Half a second after Show the popup is open, and this tap starts the closing.
        EXPECT_TRUE(Finger::Tap(*Popup.CloseButton));

        Advance(0.4);
        // A Show in the middle of closing is ignored: the content has already shrunk to nothing,
        // and the popup goes on to deactivate 0.6 seconds after the tap.
        Popup.Show();
        EXPECT_EQ(Popup.ScalableRect->GetTransform().GetLocalScale(), Vec3(0, 0, 1));
        EXPECT_TRUE(Popup.IsClosing() && Popup.IsShown() && !Popup.IsShowing());

        Advance(0.2);
        EXPECT_FALSE(IsActive(Popup) || Popup.IsShown() || Popup.IsClosing());
        EXPECT_EQ(Popup.Background->Color.A, 0);
        EXPECT_TRUE(Finger::CanTap(Behind));
    }
}

TEST_F(Panels, ABarePopupOpensOnGameTimeAndStillCloses) {
    // This popup has neither background nor content to scale. The Ref turns null when the object
    // is destroyed, which is how the end of the closing shows.
    const Ref<PopupPanel> Popup = &Object::Create("Bare").AddComponent<PopupPanel>();
    Time::SetTimeScale(0);
    Popup->Show();
    Advance(2);
    EXPECT_TRUE(Popup->IsShowing());

    Time::SetTimeScale(1);
    Advance(0.5);
    Time::SetTimeScale(0);
    // Opening needed game time, but closing runs through the pause and takes between 0.55 and 0.6
    // seconds.
    Popup->Close();
    Advance(0.55);
    EXPECT_TRUE(Popup);
    Advance(0.05);
    EXPECT_FALSE(Popup);
}

TEST_F(Panels, ABigPanelFadesOnGameTimeAndStaysActive) {
    Object& Root = UiKit::AddRect(Screen, "Big");
    auto& Big = Root.AddComponent<BigPanel>();
    Big.CGroup = &Root.AddComponent<CanvasGroup>();
    Big.CloseButton = &UiKit::AddButton(Root, "Close", CenterBox);
    Time::SetTimeScale(0);
    Big.Show();
    // A second of pause does not move the fade, and while the panel is invisible its button cannot
    // be tapped.
    Advance(1);
    EXPECT_EQ(Big.CGroup->Alpha, 0);
    EXPECT_FALSE(Finger::CanTap(*Big.CloseButton));

    Time::SetTimeScale(1);
    Advance(0.4);
    EXPECT_EQ(Big.CGroup->Alpha, 1);
    EXPECT_TRUE(Finger::Tap(*Big.CloseButton));

    Advance(0.4);
    EXPECT_EQ(Big.CGroup->Alpha, 0);
    // Unlike a popup, the panel keeps its object active when closed, so only IsShown and the
    // refused tap tell the difference.
    EXPECT_TRUE(IsActive(Big));
    EXPECT_FALSE(Big.IsShown() || Finger::CanTap(*Big.CloseButton));
}

TEST_F(Panels, TheManagerClosesItsTopPanelAndDeletesItOnce) {
    UIManager& Manager = UIManager::I();
    std::vector<std::string> Heard;
    Manager.PanelStartShowEvent.Add([&](IPanel&) { Heard.push_back("show"); });
    Manager.PanelStartCloseEvent.Add([&](IPanel&) { Heard.push_back("closing"); });
    Manager.PanelFinishCloseEvent.Add([&](IPanel&) { Heard.push_back("closed"); });
    // With no panel open this does nothing; Heard below has no entry for it.
    Manager.CloseTopPanel(true);

    PopupPanel& Lower = AddPopup();
    const Ref<PopupPanel> Upper = &AddPopup();
    Upper->DeleteOnClose = true;
    Manager.ShowPanel(Lower);
    // Showing the same panel twice lists it twice and announces it twice.
    Manager.ShowPanel(Lower);
    Manager.ShowPanel(*Upper);
    Advance(0.5);
    Manager.CloseTopPanel(true);
    Advance(0.6);
    EXPECT_FALSE(Upper);
    EXPECT_THAT(Manager.GetPanels(), ElementsAre(&Lower, &Lower));
    EXPECT_THAT(Heard, ElementsAre("show", "show", "show", "closing", "closed"));

    // Lower closes once, which takes away just one of its two entries, and the duplicate causes no
    // error.
    Manager.CloseAll();
    Advance(0.6);
    EXPECT_THAT(Manager.GetPanels(), ElementsAre(&Lower));
    EXPECT_THAT(GetErrors(), testing::IsEmpty());
}

TEST_F(Panels, ASceneLoadClosesTheSurvivingPanelsAndSkipsTheDestroyedOnes) {
    UIManager& Manager = UIManager::I();
    Object& KeptCanvas = UiKit::AddCanvas("Kept");
    KeptCanvas.DontDestroyOnLoad();
    PopupPanel& Survivor = UiKit::AddPopup(KeptCanvas, "Survivor", {600, 600});
    // This popup hangs under Screen and goes with the old scene, while Survivor's canvas outlives
    // the load.
    Manager.ShowPanel(AddPopup());
    Manager.ShowPanel(Survivor);
    Advance(0.5);
    std::vector<IPanel*> Closed;
    Manager.PanelFinishCloseEvent.Add([&](IPanel& Each) { Closed.push_back(&Each); });

    SceneManager::Register("Empty", [] {});
    SceneManager::LoadScene("Empty");
    Step();
    // The list is empty one frame after the load, but Survivor still plays its closing animation,
    // so its event comes later. The destroyed popup never reports one.
    EXPECT_THAT(Manager.GetPanels(), testing::IsEmpty());
    EXPECT_EQ(Manager.GetMainCanvas(), nullptr);
    Advance(0.6);
    EXPECT_THAT(Closed, ElementsAre(&Survivor));
}

TEST_F(Panels, ThePopupsContainerFallsBackToTheMainCanvasThenTheSafeArea) {
    struct FCase {
        const char* Expected;
        void (*Build)();
    };
    const UIManager& Manager = UIManager::I();
    // Each case loads a scene of its own, named after the container it expects. The second has
    // both a main canvas and a safe area, which shows that the canvas comes first; the last has
    // neither and yields null.
    for (const FCase& Case : std::initializer_list<FCase>{
             {"Popups", [] { UiKit::AddRect(UiKit::AddMainCanvas(), "Popups").SetTag("PopupsContainer"); }},
             {"MainCanvas", [] { UiKit::AddSafeArea(UiKit::AddMainCanvas()); }},
             {"SafeArea", [] { UiKit::AddSafeArea(UiKit::AddCanvas("Untagged")); }},
             {"none", [] {}}}) {
        SceneManager::Register(Case.Expected, Case.Build);
        SceneManager::LoadScene(Case.Expected);
        Step();
        const Transform* Container = Manager.GetPopupsContainer();
        EXPECT_EQ(Container ? Container->GetName() : "none", Case.Expected);
    }
}

}  // namespace
}  // namespace Larkspur
