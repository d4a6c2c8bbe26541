/*
 * Checks the three boost buttons of the lobby against the inventory and the saved profile. The
 * tests boot the game with a chosen profile and purse, tap a button or watch its ad, then read the
 * faces and what was saved. A face is either a gold price or an ad offer, and it has to follow the
 * gold while the lobby stays open.
 */
#include "ui/screens/lobby/UIBoostView.h"

#include "tests/support/SoundLog.h"
#include "tests/ui/screens/lobby/LobbyFixture.h"

using namespace Larkspur;
using testing::ElementsAre;

namespace Gorvane {
namespace {

// An upgrade costs 60 gold for each level it has.
struct LobbyUpgrades : LobbyFixture {
    // Speed, power and income: the price, or "ad".
    static std::vector<std::string> Faces() {
        std::vector<std::string> Shown;
        for (const UIBoostView* View : Lobby().BoostViews) {
            // Exactly one of the two sides may be showing, since the next line looks at the ad
            // side alone.
            EXPECT_NE(View->AdView->IsActiveSelf(), View->CostView->IsActiveSelf());
            Shown.push_back(View->AdView->IsActiveSelf() ? "ad" : View->SoftAmountText->GetText());
        }
        return Shown;
    }
};

TEST_F(LobbyUpgrades, EveryFaceFollowsTheGoldAndAnExactPriceIsAffordable) {
    FUser Levelled = FUser::New();
    Levelled.UnitData = {.HeroUID = "SHADE", .PowerLvl = 2, .SpeedLvl = 1, .IncomeLvl = 3};
    Boot(EGameMode::ARCADE, Levelled, 59);
    EXPECT_THAT(Faces(), ElementsAre("ad", "ad", "ad"));
    Inventory().AddGold(1);
    EXPECT_THAT(Faces(), ElementsAre("60", "ad", "ad"));
    // The purse now holds 180, exactly the price of income at level 3, so a price equal to the
    // purse still counts as affordable.
    Inventory().AddGold(120);
    EXPECT_THAT(Faces(), ElementsAre("60", "120", "180"));

    Tap("IncomeBoostButton");
    EXPECT_THAT(Faces(), ElementsAre("ad", "ad", "ad"));
    EXPECT_EQ(Lobby().UserMoneyText->GetText(), "0");
    EXPECT_EQ(Profile().UnitData.IncomeLvl, 4);
}

TEST_F(LobbyUpgrades, APurchaseIsSavedWithItsPaymentAndRaisesThePrice) {
    Boot(EGameMode::ARCADE, FUser::New(), 1000);
    const SoundLog Clicks(*Audio::I->UISource);
    const SoundLog Effects(*Audio::I->SFXSource);
    Tap("PowerBoostButton");
    EXPECT_THAT(Clicks.Clips, ElementsAre(testing::StartsWith("S_Click")));
    EXPECT_EQ(Effects.Count("S_BoostBought"), 1);

    Tap("PowerBoostButton");
    Tap("SpeedBoostButton");
    EXPECT_THAT(Faces(), ElementsAre("120", "180", "60"));
    EXPECT_EQ(Lobby().BoostViews[1]->LvlText->GetText(), "Lvl 3");
    EXPECT_EQ(SavedProfile().UnitData, (FUnitData{.HeroUID = "SHADE", .PowerLvl = 3, .SpeedLvl = 2, .IncomeLvl = 1}));
    // Power climbs from level 1 to 3 for 60 and then 120, and speed to 2 for 60, which leaves 760.
    EXPECT_EQ(SavedGold(), 1000 - 60 - 120 - 60);
}

TEST_F(LobbyUpgrades, AWatchedAdRaisesTheLevelForNoGold) {
    Boot(EGameMode::ARCADE, FUser::New(), 10);
    const UIBoostView& Speed = *Lobby().BoostViews[0];
    Ads().Rewarded.EarlyCloseRate = 1;
    // This ad is closed early and must leave the level alone; the one after it runs to its end.
    WatchAd(*Speed.MainButton);
    EXPECT_EQ(Profile().UnitData.SpeedLvl, 1);

    Ads().Rewarded.EarlyCloseRate = 0;
    EXPECT_EQ(WatchAd(*Speed.MainButton), "lobby_boost");
    EXPECT_EQ(Speed.LvlText->GetText(), "Lvl 2");
    EXPECT_EQ(SavedProfile().UnitData.SpeedLvl, 2);
    EXPECT_EQ(SavedGold(), 10);
}

}  // namespace
}  // namespace Gorvane
