/*
 * Runs the real game up to a screen, draws one frame and compares the list with what the
 * interface, the camera and the hero report about themselves. The fixture joins the game's harness
 * to a draw reader, so a test first drives the game, then draws, then reads: the list knows
 * nothing of what happened after the last draw. Expected captions and rectangles are taken from
 * the live objects, not written out here. The last test measures the allocations of drawing alone.
 */
#include "engine/draw/SceneDrawer.h"

#include "content/ui/UiKit.h"
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Finger.h"
#include "match/hero/Hero.h"
#include "match/hero/HeroUI.h"
#include "tests/engine/draw/DrawFixture.h"
#include "tests/support/GameFixture.h"
#include "tests/support/HalftimeFixture.h"
#include "ui/screens/combat/UICombat.h"
#include "ui/screens/lobby/UILobby.h"

#include <functional>

#include <algorithm>

namespace Gorvane {
namespace {

using namespace Engine;

struct SceneDrawerTest : HalftimeFixture, DrawReader {
    static bool Inside(const FRect& Inner, const FRect& Outer) {
        // Absorbs rounding: an inner edge at 9.995 still counts as inside an outer one at 10.
        constexpr float Slack = 1e-2f;
        return Inner.Min.x >= Outer.Min.x - Slack && Inner.Min.y >= Outer.Min.y - Slack &&
               Inner.Max.x <= Outer.Max.x + Slack && Inner.Max.y <= Outer.Max.y + Slack;
    }
    static bool Overlap(const FRect& Left, const FRect& Right) {
        // The comparisons are strict, so boxes that merely share an edge, such as 0 to 10 and 10
        // to 20, do not overlap.
        return Left.Min.x < Right.Max.x && Right.Min.x < Left.Max.x && Left.Min.y < Right.Max.y &&
               Right.Min.y < Left.Max.y;
    }
};

TEST_F(SceneDrawerTest, TheLobbysPlayButtonShowsInItsColourWithItsCaption) {
    Boot();
    DrawFrame();
    const Button& Play = *Lobby().PlayButton;
    const FRect Rect = Play.GetComponent<RectTransform>()->GetScreenRect();
    const std::optional<FRect> Plate = BoundsOf(Content::UiKit::Palette::Confirm);
    ASSERT_TRUE(Plate);
    // The plate's box spans everything drawn in that colour and may be larger than this button, so
    // the button is looked for inside it.
    EXPECT_TRUE(Inside(Rect, *Plate));

    const Text& Caption = *Play.GetObject().GetTransform().FindChild("Caption")->GetComponent<Text>();
    const FDrawText* Drawn = FindText(Caption.GetText());
    ASSERT_TRUE(Drawn);
    EXPECT_TRUE(Inside(Drawn->Rect, Rect));
    EXPECT_EQ(List.ScreenSize, Application::GetScreenSize());
}

TEST_F(SceneDrawerTest, AMatchShowsThePlayerWithItsLabelUnderTheHudInBothCameraModes) {
    Boot();
    StartMatch();
    for (const bool bTopdown : {true, false}) {
        SCOPED_TRACE(bTopdown ? "top-down" : "lens");
        // The mode is set before time advances and the frame is drawn after it, so the list and
        // the projection below describe the same moment.
        Match().SetCamFOVMode(bTopdown);
        Advance(1);
        DrawFrame();
        const Hero& Player = GameFixture::Player();
        const Vec2 Place(Camera::Main()->WorldToScreenPoint(Player.GetTransform().GetPosition()));
        // Any vertex within 60 of the projected place will do, whichever shape it belongs to.
        const auto Covers = [&](const FDrawVertex& Each) { return glm::distance(Each.Position, Place) < 60; };
        EXPECT_TRUE(std::ranges::any_of(List.Vertices, Covers));

        const FDrawText* Name = FindText(Player.HeroUI->NameText->GetText());
        const FDrawText* Clock = FindText(Hud().TimerText->GetText());
        ASSERT_TRUE(Name && Clock);
        // Both pointers go into the same vector, so comparing their offsets compares the drawing
        // order: the earlier text lies underneath.
        EXPECT_LT(Name - List.Texts.data(), Clock - List.Texts.data());
        // Screen y grows upwards, so the greater one puts the label above the hero.
        EXPECT_GT(Name->Rect.GetCenter().y, Place.y);
    }
}

// One button to check: the child that must stay clear of its caption, how to bring the button up
// and how to get away from it again.
struct FSidePiece {
    std::string_view Button;
    // A piece of the button beside its caption.
    std::string_view Piece;
    std::function<void(SceneDrawerTest&)> Open;
    // Does nothing by default, which suits a case that no other follows.
    std::function<void(SceneDrawerTest&)> Leave = [](SceneDrawerTest&) {};
};

TEST_F(SceneDrawerTest, AnOffersCaptionIsDrawnClearOfTheIconOrAmountBesideIt) {
    // The order matters, as both cases run in one match: the first has to close its screen before
    // the second can run out the clock.
    const FSidePiece Cases[] = {
        {"CraftButton", "AdIcon", [](SceneDrawerTest& Test) { Test.OpenHalftime(); },
         [](SceneDrawerTest& Test) {
             Test.WaitFor("no thanks", [] { return Finger::CanTap("HalftimeNoThanksButton"); });
             Test.Tap("HalftimeNoThanksButton");
             Test.WaitForClose();
         }},
        {"TripleGoldButton", "TripledGold",
         [](SceneDrawerTest& Test) {
             Test.RunOutTheClock();
             Test.Tap("TimesUpNoThanksButton");
         }},
    };
    StartQuietMatch();
    for (const FSidePiece& Case : Cases) {
        SCOPED_TRACE(Case.Button);
        Case.Open(*this);
        WaitFor(Case.Button, [&] { return Finger::CanTap(Case.Button); });
        const Transform& Plate = Finger::Find(Case.Button)->GetTransform();
        const Object& Piece = Plate.FindChild(Case.Piece)->GetObject();
        // A hidden piece would still have a rectangle, and the overlap check below would then
        // prove nothing.
        ASSERT_TRUE(Piece.IsActiveInHierarchy());
        DrawFrame();
        const FDrawText* Caption = FindText(Plate.FindChild("Caption")->GetComponent<Text>()->GetText());
        ASSERT_TRUE(Caption);
        EXPECT_TRUE(Inside(Caption->Rect, Plate.GetObject().GetComponent<RectTransform>()->GetScreenRect()));
        EXPECT_FALSE(Overlap(Caption->Rect, Piece.GetComponent<RectTransform>()->GetScreenRect()));
        Case.Leave(*this);
    }
}

TEST_F(SceneDrawerTest, ADrawnFrameAllocatesNothingOnceWarm) {
    if (!AllocationCounter::IsAvailable()) {
        GTEST_SKIP() << "Allocations are counted by the address sanitizer.";
    }
    Boot();
    StartMatch();
    // Lets the buffers that are reused from frame to frame grow to their working size before
    // anything is counted.
    for (int Frame = 0; Frame < 60; ++Frame) {
        Step();
        DrawFrame();
    }
    for (int Frame = 0; Frame < 30; ++Frame) {
        Step();
        // Starts after the step, so that only the drawing is counted and not what the game itself
        // allocates.
        AllocationCounter::Start();
        DrawFrame();
        EXPECT_EQ(AllocationCounter::GetCount(), 0) << Frame;
    }
}

}  // namespace
}  // namespace Gorvane
