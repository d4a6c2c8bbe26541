/*
 * Moves time on by set amounts for a loading overlay, a show/hide element and toasts, then reads
 * back position, scale, text and active state. Loader and Toasts build their widgets in member
 * initialisers, so these exist before a test body runs. Many checks stand just before and just
 * after an expected moment, which pins a duration from both sides. The overlay's fade halts at
 * time scale 0, while the element and the toasts go on.
 */
#include "content/ui/LoadingScreens.h"
#include "content/ui/Toasts.h"
#include "tests/ui/framework/CanvasFixture.h"
#include "ui/framework/UILoaderBetween.h"
#include "ui/framework/UIPopUps.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIShowHideElement.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace Larkspur {
namespace {

struct Loader : CanvasFixture {
    UILoaderBetween& Overlay = Gorvane::Content::BuildLoader(Screen);
    // Declared after Overlay because members are initialised in order of declaration; front()
    // needs a list that is not empty.
    const Image& Backdrop = *Overlay.LoaderBcgrImages.front();
    int Calls = 0;
};

TEST_F(Loader, CallsBackAfterEachFadeAndStandsStillWhilePaused) {
    // Adds 1 only if the overlay is already inactive when called, so the count also proves that
    // deactivation comes first.
    Overlay.Hide([this] { Calls += IsActive(Overlay) ? 0 : 1; }, false);
    Advance(0.5);
    EXPECT_EQ(Calls, 1);
    EXPECT_EQ(Overlay.CanvasGroup->Alpha, 0);

    const Button& AddedLater = UiKit::AddButton(Screen, "AddedLater", CenterBox);
    Time::SetTimeScale(0);
    Overlay.Show([this] { ++Calls; }, false);
    Advance(2);
    EXPECT_EQ(Backdrop.Color.A, 0);
    EXPECT_FALSE(Finger::CanTap(AddedLater));

    Time::SetTimeScale(1);
    // The two seconds at scale 0 must not count: 0.45 falls short of the end, and 0.05 more
    // completes the fade.
    Advance(0.45);
    EXPECT_EQ(Calls, 1);
    Advance(0.05);
    EXPECT_EQ(Calls, 2);
    EXPECT_EQ(Backdrop.Color.A, 1);
}

TEST_F(Loader, RunsAnActionBetweenTwoFadesWithTheHintShown) {
    Overlay.HintObject = &UiKit::AddRect(Overlay, "Hint");
    Overlay.timeToShowHide = 1;
    Overlay.ShowHideOverlay([this] { ++Calls; }, true);
    EXPECT_TRUE(Overlay.HintObject->IsActiveSelf());
    EXPECT_FALSE(Overlay.NormalObject->IsActiveSelf());

    // With one second per fade, the action falls between 0.9 and 1.9, and the overlay goes
    // inactive between 1.9 and 2.
    Advance(0.9);
    EXPECT_EQ(Calls, 0);
    Advance(1);
    EXPECT_EQ(Calls, 1);
    EXPECT_TRUE(IsActive(Overlay));
    Advance(0.1);
    EXPECT_FALSE(IsActive(Overlay));
    EXPECT_EQ(Backdrop.Color.A, 0);
}

using ShowHideElement = CanvasFixture;

TEST_F(ShowHideElement, ShowsByOneMeansAndHidesByAll) {
    struct FCase {
        bool bMove, bScale;
        float ShownX, ShownScale, HiddenX, HiddenScale;
    };
    Time::SetTimeScale(0);
    // The target of a means that is switched off is not applied: the first row keeps scale 1
    // although ShownScale is 2. The last row uses neither, so Hide leaves the element active.
    for (const FCase& Case : std::initializer_list<FCase>{{true, false, 100, 1, -100, 1},
                                                          {false, true, 0, 2, 0, 0},
                                                          {true, true, 100, 1, -100, 0},
                                                          {false, false, 0, 1, 0, 1}}) {
        SCOPED_TRACE(testing::Message() << "move " << Case.bMove << ", scale " << Case.bScale);
        auto& Element = UiKit::AddRect(Screen, "Element", CenterBox).AddComponent<UIShowHideElement>();
        Element.bMove = Case.bMove;
        Element.bScale = Case.bScale;
        Element.HiddenPosition = {-100, 0};
        Element.ShownPosition = {100, 0};
        Element.ShownScale = Vec3(2);
        Element.Delay = 0.2f;
        const bool bAnimates = Case.bMove || Case.bScale;

        EXPECT_EQ(Element.Show(true).IsActive(), bAnimates);
        // The delay alone uses up these 0.2 seconds, so the element must still be at HiddenX.
        Advance(0.2);
        EXPECT_NEAR(Element.RectTransform->GetAnchoredPosition().x, Case.HiddenX, 0.01f);
        Advance(0.3);
        EXPECT_EQ(Element.RectTransform->GetAnchoredPosition().x, Case.ShownX);
        EXPECT_EQ(ScaleOf(Element), Case.ShownScale);

        Element.Hide(false);
        Advance(0.5);
        EXPECT_EQ(Element.RectTransform->GetAnchoredPosition().x, Case.HiddenX);
        EXPECT_EQ(ScaleOf(Element), Case.HiddenScale);
        EXPECT_EQ(IsActive(Element), !bAnimates);
    }
}

TEST_F(ShowHideElement, ShowingCancelsAHideUnderWay) {
    UIShowHideElement& Element = UiKit::MakeGrowing(UiKit::AddRect(Screen, "Element"));
    Element.Show(true);
    Advance(0.3);
    Element.Hide(false);
    Advance(0.2);
    Element.Show(false);
    // Long enough for the hide to finish if it had survived, which would leave the element
    // inactive.
    Advance(1);
    EXPECT_TRUE(IsActive(Element));
    EXPECT_EQ(ScaleOf(Element), 1);
}

struct Toasts : CanvasFixture {
    UIPopUps& Spawner = Gorvane::Content::BuildToastSpawner(Screen);

    Toasts() {
        Gorvane::Content::RegisterToasts();
        Time::SetTimeScale(0);
    }

    // From the lowest to the topmost.
    std::vector<std::string> Visible() const {
        std::vector<std::string> Texts;
        // Inactive toasts are left out, so this list can be empty while the spawner still has
        // three children.
        for (const UIPopupMessage* Each : Spawner.GetComponentsInChildren<UIPopupMessage>()) {
            Texts.push_back(Each->Description->GetText());
        }
        return Texts;
    }
};

TEST_F(Toasts, TheOldestOfThreeIsReusedAndCountsItsTimeAnew) {
    for (const char* Message : {"a", "b", "c"}) {
        Spawner.ShowInfoPanel(Message);
    }
    Advance(1);
    EXPECT_THAT(Visible(), ElementsAre("a", "b", "c"));

    // "d" takes over the toast of "a", and "e" that of "b", both moving to the top. After 1.45
    // more seconds "c" is 2.45 old and gone, while "d" and "e" have 0.05 left.
    Spawner.ShowInfoPanel("d");
    Spawner.ShowInfoPanel("e");
    EXPECT_THAT(Visible(), ElementsAre("c", "d", "e"));

    // 1.2 seconds on the screen and 0.3 to slide out.
    Advance(1.45);
    EXPECT_THAT(Visible(), ElementsAre("d", "e"));
    Advance(0.1);
    EXPECT_THAT(Visible(), IsEmpty());
    EXPECT_EQ(Spawner.GetTransform().GetChildCount(), 3);
}

TEST_F(Toasts, NoneComesFromAMissingTemplateOrADestroyedSpawner) {
    Spawner.InfoPanelRef = "UI/Missing.prefab";
    Spawner.ShowInfoPanel("a");
    Step(2);
    EXPECT_THAT(Visible(), IsEmpty());

    UIPopUps& Doomed = Gorvane::Content::BuildToastSpawner(Screen);
    Doomed.ShowInfoPanel("b");
    // Destroyed before a frame has passed, so a toast still on its way must not turn up, not even
    // an inactive one.
    Object::DestroyImmediate(&Doomed.GetObject());
    Step(2);
    EXPECT_EQ(Object::FindFirstOfType<UIPopupMessage>(EInactive::Include), nullptr);
}

}  // namespace
}  // namespace Larkspur
