/*
 * Checks the halftime popup in which three reels spin and show what a craft has won. Opening the
 * popup starts a craft at once: the machine draws and pays the prize immediately, and the
 * animation only catches up with it later. Tests therefore read gold and boosts straight after a
 * craft, and icons and texts after letting time pass. Rig fixes the draws, so a prize is known in
 * advance: the reels agree, and the amount is multiplied by three.
 */
#include "meta/craft/UICraftMachine.h"

#include "engine/assets/AssetFiles.h"
#include "engine/ui/Finger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/boosts/HeroBoosts.h"
#include "match/config/Configs.h"
#include "match/hero/Hero.h"
#include "meta/craft/CraftMachine.h"
#include "meta/craft/UICraftMachineCraftButton.h"
#include "meta/craft/UICraftMachineItem.h"
#include "meta/craft/UICraftMachineResult.h"
#include "meta/craft/UICraftMachineSlot.h"
#include "meta/gacha/Gacha.h"
#include "tests/support/HalftimeFixture.h"
#include "tests/support/SoundLog.h"
#include "tests/support/VectorMatchers.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Velmora {
namespace {

using namespace Engine;
using namespace Gorvane;
using Larkspur::Item;
using testing::ElementsAre;

// Seconds after which a craft with the default reel timing has its result on screen.
constexpr double WholeCraft = 3.5;

struct UICraftMachineTest : HalftimeFixture {
    // From now on every reel draws this.
    static void Rig(const Item& Reward) {
        // One box with one reward leaves the draw no choice. The craft machine belongs to the
        // match, so this works only after the match has started, and a craft that has already
        // drawn is not affected.
        Match().craftMachine->m_craftGacha->Init({{}, {{"CraftBox", {{Reward, 1}}}}, {}});
    }

    void OpenWithTenGoldOnEachReel() {
        StartQuietMatch();
        // Equal bounds of 10 and 10 fix the amount. This has to precede OpenHalftime, whose craft
        // draws right away.
        Rig({"Resource", "SOFT", 10, 10});
        OpenHalftime();
    }

    static UICraftMachine& View() { return *Panel().m_craftMachine; }
    static UICraftMachineItem& Result() { return *View().m_craftResult->m_craftedItem; }
    static bool IsResultShown() {
        // The result grows from scale 0, so an active object alone does not mean that the player
        // can see it.
        return Result().GetObject().IsActiveInHierarchy() && Result().GetTransform().GetLocalScale().x > 0;
    }

    static std::string IconInWindow(const UICraftMachineSlot& Reel) {
        for (const UICraftMachineItem* Cell : Reel.GetComponentsInChildren<UICraftMachineItem>()) {
            // The cell at the local origin is the one in the reel's window. If no cell rests
            // there, as in mid-move, the result is empty.
            if (IsNearlyZero(Cell->GetTransform().GetLocalPosition())) {
                return Cell->m_icon->Sprite.Address;
            }
        }
        return {};
    }
};

TEST_F(UICraftMachineTest, GoldIsSavedBeforeTheReelsStopInTurnAndTheResultFollows) {
    StartQuietMatch();
    Rig({"Resource", "SOFT", 10, 10});
    // The popup is still closed, so its reels are inactive and a plain search would skip them.
    for (UICraftMachineSlot* Reel : View().GetComponentsInChildren<UICraftMachineSlot>(EInactive::Include)) {
        Reel->m_moveDuration = 0.75f;
    }
    std::vector<Item> Finished;
    View().e_onCraftedAnimationFinished = [&](const Item& Prize) { Finished.push_back(Prize); };
    const Larkspur::SoundLog Sounds(*Larkspur::Audio::I->SFXSource);
    OpenHalftime();
    // No time has been advanced yet, and 100 + 3 * 10 is already stored. Quitting during the spin
    // cannot lose the prize.
    EXPECT_EQ(SavedGold(), 130);

    // The step that is under way at 2 s ends at 2.25 s, and one more follows.
    Advance(2.95);
    EXPECT_EQ(Sounds.Count("S_CraftSlotSpin"), 3);
    // With steps of 0.75 s the last one ends at 3 s. The checks fall at 2.95, 3.05, 3.15 and 3.25
    // s, and one more reel has stopped at each.
    for (const int Stopped : {0, 1, 2, 3}) {
        EXPECT_EQ(Sounds.Count("S_CraftSlotStop"), Stopped);
        Advance(0.1);
    }
    EXPECT_FALSE(IsResultShown());
    Advance(0.2);
    EXPECT_TRUE(IsResultShown());
    // The result is visible before its animation has ended; the callback comes only at the end.
    EXPECT_TRUE(Finished.empty());
    Advance(1);
    EXPECT_THAT(Finished, ElementsAre(Item{"Resource", "SOFT", 30}));
    EXPECT_EQ(Result().m_text->GetText(), "x30");
    EXPECT_EQ(Result().m_icon->Sprite.Address, "UI/Resource/SOFT.png");
    EXPECT_THAT(Result().GetTransform().GetLocalScale(), IsNear(Vec3(1)));
}

TEST_F(UICraftMachineTest, EachReelComesToRestOnItsOwnDraw) {
    StartQuietMatch();
    std::vector<Item> Drawn;
    // Connected before the popup opens, or the first craft would be missed. Drawn is declared
    // earlier and so outlives the connection that writes to it.
    const ScopedConnection Listener =
        Match().craftMachine->e_onCraft.Add([&](const auto&, const std::vector<Item>& Items) { Drawn = Items; });
    OpenHalftime();
    const std::vector<UICraftMachineSlot*> Reels = View().GetComponentsInChildren<UICraftMachineSlot>();
    // Uneven frames must not break the cells' lock-step.
    for (const double Frame : {1.0 / 60, 0.037, 0.2}) {
        Advance(WholeCraft + 1, Frame);
        ASSERT_EQ(Drawn.size(), Reels.size());
        for (std::size_t Index = 0; Index < Reels.size(); ++Index) {
            EXPECT_THAT(IconInWindow(*Reels[Index]), testing::EndsWith("/" + Drawn[Index].UID + ".png"));
        }
        // Starts the craft that the next round checks with its own frame length.
        View().Craft();
    }
}

TEST_F(UICraftMachineTest, BoostPrizesAreScaledByTheirAmount) {
    struct Case {
        const char* UID;
        float TimeFactor;
        float StrengthFactor;
        const char* Label;
    };
    OpenWithTenGoldOnEachReel();
    Advance(WholeCraft);
    // Three equal draws of amount 1 make a prize of amount 3, which multiplies the time of some
    // boosts, the strength of AddTimeBoost, and nothing for GrowBoost. A SpeedBoost configured for
    // 5 s would last 15 s and read "+15 s". In the labels {0} is the time and {1} the strength.
    for (const Case& Each : {Case{"SpeedBoost", 3, 1, "+{0:g} s"},
                             {"CarnageBoost", 3, 1, "+{0:g} s"},
                             {"AddTimeBoost", 1, 3, "+{1:g} s"},
                             {"GrowBoost", 1, 1, "+{1:g}%"}}) {
        SCOPED_TRACE(Each.UID);
        const FBoost& Configured = *Configs::GetBoostInfo(Each.UID);
        Rig({"Boost", Each.UID, 1, 1});
        View().Craft();
        // A copy, taken before any time passes, because the boost in the list may run down or
        // disappear during the animation.
        const FBoost Paid = Player().HeroBoosts->BoostsList.back()->BData;
        EXPECT_EQ(Paid.TimeLeft, Configured.TimeLeft * Each.TimeFactor);
        EXPECT_EQ(Paid.MF, Configured.MF * Each.StrengthFactor);
        Advance(WholeCraft);
        EXPECT_EQ(Result().m_text->GetText(), fmt::format(fmt::runtime(Each.Label), Paid.TimeLeft, Paid.MF));
        EXPECT_EQ(Result().m_icon->Sprite.Address, fmt::format("UI/BoostIcons/{}.png", Each.UID));
    }
}

TEST_F(UICraftMachineTest, PrizeThatCannotBePaidShowsNoResult) {
    OpenWithTenGoldOnEachReel();
    Advance(WholeCraft);
    // A result from the first craft is on screen before the failing one, so a leftover would be
    // noticed.
    ASSERT_TRUE(IsResultShown());
    Rig({"Boost", "", 1, 1});
    View().Craft();
    Advance(WholeCraft);
    EXPECT_FALSE(IsResultShown());
    EXPECT_TRUE(Player().HeroBoosts->BoostsList.empty());
}

TEST_F(UICraftMachineTest, ConfigWithoutTheBoxLeavesThePopupUsable) {
    // The file is valid but lacks "CraftBox", the box a craft opens. The popup must still close
    // and let the match go on.
    AssetFiles::Override("config/CraftGacha.json", R"({"Boxes": [{"BoxUID": "Other"}]})");
    StartQuietMatch();
    OpenHalftime();
    Advance(WholeCraft);
    EXPECT_FALSE(IsResultShown());
    Tap("HalftimeNoThanksButton");
    EXPECT_FALSE(IsPaused());
}

TEST_F(UICraftMachineTest, CraftBoughtDuringASpinIsPaidAtOnceAndShownAfterIt) {
    OpenWithTenGoldOnEachReel();
    std::vector<int> Shown;
    View().e_onCraftedAnimationFinished = [&](const Item& Prize) { Shown.push_back(Prize.Amount); };
    // The first craft has already drawn its tens, so this changes only the one about to be bought.
    Rig({"Resource", "SOFT", 5, 5});
    Tap("CraftButton");
    // The button is locked while the ad runs, so that one ad cannot be started twice.
    EXPECT_FALSE(Finger::CanTap("CraftButton"));
    Advance(1.5);
    EXPECT_THAT(GetAdsStarted(), ElementsAre("craft"));
    // 100 + 30 + 15: the second prize is stored while the reels still spin for the first.
    EXPECT_EQ(SavedGold(), 145);
    EXPECT_TRUE(Finger::CanTap("CraftButton"));

    // 1.5 s and 2 s make up one whole craft. The second waits for the first to finish instead of
    // replacing its result.
    Advance(2);
    EXPECT_EQ(Result().m_text->GetText(), "x30");
    Advance(WholeCraft);
    EXPECT_EQ(Result().m_text->GetText(), "x15");
    EXPECT_THAT(Shown, ElementsAre(30, 15));
}

TEST_F(UICraftMachineTest, SkippedAdCraftsNothingAndFreesTheButton) {
    // A rate of 1 makes every rewarded ad close early, so the test does not depend on chance.
    Ads().Rewarded.EarlyCloseRate = 1;
    OpenWithTenGoldOnEachReel();
    Tap("CraftButton");
    Advance(5);
    // Only the opening craft has paid: 100 + 30.
    EXPECT_EQ(Gold(), 130);
    EXPECT_TRUE(Finger::CanTap("CraftButton"));
}

TEST_F(UICraftMachineTest, PopupClosedDuringASpinStartsAfreshAtTheNextHalftime) {
    OpenWithTenGoldOnEachReel();
    Panel().Close();
    WaitForClose();
    Advance(1);
    OpenHalftime();
    EXPECT_FALSE(IsResultShown());
    Advance(WholeCraft);
    EXPECT_TRUE(IsResultShown());
    // Both openings paid 30, the first one too, although its reels never came to rest.
    EXPECT_EQ(Gold(), 160);

    View().EndPlay();
    // After EndPlay the view must no longer start a craft, so the gold stays the same.
    View().Craft();
    EXPECT_EQ(Gold(), 160);
}

TEST_F(UICraftMachineTest, CraftButtonNeverShowsThePayLook) {
    using enum UICraftMachineCraftButton::EState;
    OpenWithTenGoldOnEachReel();
    auto& Control = *View().GetComponentInChildren<UICraftMachineCraftButton>();
    // Asking for PAY gives the AD look, with the ad icon on and the button tappable. The colour is
    // looked up by the state's number, so the order of m_stateColors has to follow the enum.
    for (const auto& [Asked, Shown] : {std::pair{DISABLED, DISABLED}, {PAY, AD}}) {
        Control.SetState(Asked);
        EXPECT_EQ(Control.GetComponent<Image>()->Color, Control.m_stateColors[static_cast<int>(Shown)]);
        EXPECT_EQ(Control.m_adGO->IsActiveSelf(), Shown == AD);
        EXPECT_EQ(Finger::CanTap(Control), Shown == AD);
    }
}

TEST(UICraftMachineShake, SwingsAndComesBackToRest) {
    Harness Run;
    Transform& Shaken = Object::Create("Machine").GetTransform();
    UICraftMachine::PlayShakeAnimation(Shaken);
    Run.Advance(0.05);
    // A tilt in the plane gives the right-hand axis a y part. The sign is ignored, as the first
    // swing may go either way.
    EXPECT_GT(std::abs(Shaken.GetRight().y), 0.05f);
    Run.Advance(0.3);
    EXPECT_THAT(Shaken.GetRight(), IsNear({1, 0, 0}));
}

}  // namespace
}  // namespace Velmora
