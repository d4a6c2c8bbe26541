/*
 * Drives the lobby through its controls and checks what it shows, which ads lead into a match, and
 * how its popups and toasts queue up and go away. Stored data and ad behaviour are mostly set
 * before the boot, because the lobby reads them as it comes up; after that the tests tap, let game
 * time pass and look at texts, tappable buttons and saved values. Several cases overlap two events
 * on purpose, such as an ad with a scene change or a payment with a closing popup.
 */
#include "engine/prefs/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "match/config/Configs.h"
#include "match/hero/Hero.h"
#include "platform/offlineads/SimulatedOfflineAds.h"
#include "tests/ui/screens/lobby/LobbyFixture.h"
#include "ui/framework/UIPopUps.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/screens/lobby/UIIncomePanel.h"
#include "ui/screens/lobby/UIResView.h"

using namespace Engine;
using namespace Larkspur;

namespace Gorvane {
namespace {

struct LobbyScreen : LobbyFixture {
    static std::string VisibleToast() {
        const auto* Toast = Lobby().UIPopUps->GetComponentInChildren<UIPopupMessage>();
        return Toast ? Toast->Description->GetText() : "";
    }
};

TEST_F(LobbyScreen, ShowsTheProfileAndFollowsOnlyTheGold) {
    FUser Veteran = FUser::New();
    Veteran.BestScore_Arena = 321;
    Boot(EGameMode::ARENA, Veteran, 250, 95);
    EXPECT_EQ(Lobby().UserMoneyText->GetText(), "250");
    EXPECT_EQ(Lobby().BestText->GetText(), "BEST\n321");
    EXPECT_EQ(Lobby().GameModeText->GetText(), "ARENA");
    EXPECT_EQ(Lobby().GameMode_Icon->Sprite.Address, "UI/ModeIcons/ARENA.png");
    EXPECT_EQ(Lobby().GameMode_InnerImage->Color, Lobby().GameModeColors[4]);
    EXPECT_EQ(Lobby().GameMode_OuterImage->Color, Lobby().GameModeColors[5]);
    // The third league runs from 80 to 150.
    EXPECT_EQ(Lobby().LeagueNumText->GetText(), "3");
    // The slider counts from the start of the league, not from zero: its length is 150 - 80 = 70,
    // and a rating of 95 stands at 95 - 80 = 15.
    EXPECT_EQ(Lobby().LeagueSlider->GetMaxValue(), 70);
    EXPECT_EQ(Lobby().LeagueSlider->GetValue(), 15);

    Inventory().AddGold(5);
    Inventory().AddRating(7);
    EXPECT_EQ(Lobby().UserMoneyText->GetText(), "255");
}

TEST_F(LobbyScreen, AnInventoryWithoutGoldReadsAsNone) {
    StoreProfile(FUser::New());
    // Saves an inventory that has no gold entry at all, which differs from an entry of 0:
    // GetSoft() gives null, and the lobby still has to print a number.
    FInventory().Save();
    Boot();
    ASSERT_EQ(Inventory().GetSoft(), nullptr);
    EXPECT_EQ(Lobby().UserMoneyText->GetText(), "0");
}

TEST_F(LobbyScreen, NoControlCoversAnother) {
    // Has a reward waiting before the boot, as ClaimRewardsButton is one of the controls checked
    // below.
    Platform::SimulatedOfflineAds::Get().UnclaimedRewards = {"reward"};
    Boot();
    Advance(3);
    for (const char* Name :
         {"PlayButton", "GetBiggerButton", "SettingsButton", "ModeButton", "SpeedBoostButton", "PowerBoostButton",
          "IncomeBoostButton", "HeroAdButton", "HeroDragArea", "ClaimRewardsButton"}) {
        EXPECT_TRUE(Finger::CanTap(Name)) << Name;
    }
}

TEST_F(LobbyScreen, DraggingTurnsTheHeroAboutItsVerticalAxis) {
    Boot();
    const Vec3 Facing = Player().GetTransform().GetUp();
    EventSystem::Get().Press({900, 1150});
    Step();
    // The finger moves 700 units sideways at an unchanged height, with a frame between press and
    // move so that they arrive as separate events.
    EventSystem::Get().Move({200, 1150});
    Step();
    // The hero's up vector swings while its forward vector stays on the z axis, so forward is the
    // axis it turns about here.
    EXPECT_GT(glm::distance(Player().GetTransform().GetUp(), Facing), 0.05f);
    EXPECT_NEAR(Player().GetTransform().GetForward().z, 1, 1e-4f);
}

TEST_F(LobbyScreen, OnlyAWatchedAdStartsTheMatchBigger) {
    Boot();
    Ads().Rewarded.EarlyCloseRate = 1;
    WatchAd(*Lobby().GetBiggerButton);
    // An ad closed early must leave the player in the lobby.
    EXPECT_TRUE(GameInstance::bLobbyState);

    Ads().Rewarded.EarlyCloseRate = 0;
    EXPECT_EQ(WatchAd(*Lobby().GetBiggerButton), "get_bigger_at_start");
    EXPECT_FALSE(IsActive(Lobby()));
    EXPECT_EQ(Game().ActiveUnitData.PowerLvl, Configs::GetPowerForAds(1));
}

TEST_F(LobbyScreen, AnAdThatEndsAfterPlayStartsNoSecondMatch) {
    Boot();
    WaitForAds();
    // A plain tap, not WatchAd, leaves the ad running while the match is started by hand.
    Tap("GetBiggerButton");
    StartMatch();
    // One impression proves that the ad did run, and a power level of 1 that its bonus did not
    // reach the match already under way.
    EXPECT_EQ(Ads().Rewarded.Impressions, 1);
    EXPECT_EQ(Game().ActiveUnitData.PowerLvl, 1);
}

TEST_F(LobbyScreen, AnAdThatOutlivesItsSceneIsHarmless) {
    // Five seconds keep the ad running across the mode change, and the six seconds below carry it
    // past its end, when the lobby that started it is already gone.
    Ads().AdSeconds = 5;
    Boot();
    WaitForAds();
    Tap("GetBiggerButton");
    Tap("ModeButton");
    Tap("ArenaModeButton");
    Advance(6);
    EXPECT_TRUE(GameInstance::bLobbyState);
    EXPECT_TRUE(Finger::CanTap("GetBiggerButton"));
}

TEST_F(LobbyScreen, WithoutAdsAnOfferIsFreeAgainAtOnceAndAToastSaysWhy) {
    // Neither kind of ad can be filled, and with no gold the speed button offers an ad instead of
    // a price, so all three taps ask for an ad that cannot come.
    Ads().Rewarded.FillRate = 0;
    Ads().Interstitial.FillRate = 0;
    Boot(EGameMode::ARCADE, FUser::New(), 0);
    for (const char* Name : {"GetBiggerButton", "SpeedBoostButton", "HeroAdButton"}) {
        SCOPED_TRACE(Name);
        Tap(Name);
        EXPECT_TRUE(Finger::CanTap(Name));
        Advance(0.5);
        EXPECT_EQ(VisibleToast(), "No ads available right now");
        // Two seconds after the tap the toast has gone, so the next button starts without one left
        // over.
        Advance(1.5);
        EXPECT_EQ(VisibleToast(), "");
    }
    EXPECT_EQ(Profile(), FUser::New());
}

TEST_F(LobbyScreen, ToastsAlsoShowDuringAMatch) {
    Boot();
    Tap("PlayButton");
    GameInstance::ShowInfoPanel("SID_NO_INTERNET");
    Step(2);
    EXPECT_EQ(VisibleToast(), "No internet connection");
}

TEST_F(LobbyScreen, OnlyAnotherModeReloadsTheScene) {
    Boot(EGameMode::ARCADE);
    // The reference turns false once its lobby is destroyed, which tells a reloaded scene from one
    // that was kept.
    const Ref<UILobby> First = &Lobby();
    Tap("ModeButton");
    Tap("ArcadeModeButton");
    Advance(1);
    ASSERT_TRUE(First);
    EXPECT_FALSE(IsActive(*First->ChangeGMPanel));

    Tap("ModeButton");
    Tap("DestroyModeButton");
    WaitForLobby();
    EXPECT_FALSE(First);
    // Destroy is stored as 0, so the default of -1 is what tells it from a missing key.
    EXPECT_EQ(Prefs::GetInt("SelectedGameModeKey", -1), 0);
    EXPECT_EQ(Lobby().BestText->GetText(), "BEST\n0%");

    // The new lobby must follow the gold too, not just show the amount it opened with.
    Inventory().AddGold(1);
    EXPECT_EQ(Lobby().UserMoneyText->GetText(), std::to_string(Gold()));
}

TEST_F(LobbyScreen, AnOpenIncomePopupAddsUpPaymentsAndCollectingPaysNothingMore) {
    Boot();
    const int GoldBefore = Gold();
    // Both popups share the same rules, so the pairs of popup and show method run through one
    // scenario.
    for (const auto& [Popup, Show] : {std::pair{Lobby().IncomePanel, &UILobby::ShowIncomePanel},
                                      {Lobby().m_playgapOnlinePanel, &UILobby::ShowPlayGapOnlineReward}}) {
        (Lobby().*Show)(100);
        (Lobby().*Show)(20);
        // A second payment joins the open popup: 100 + 20 = 120.
        EXPECT_EQ(Popup->IncomeText->GetText(), "120");
        EXPECT_FALSE(Finger::CanTap("PlayButton"));
        Tap("CollectButton");
        Advance(0.6);

        (Lobby().*Show)(7);
        // After the popup has closed the sum starts afresh, so this reads 7 and not 127.
        EXPECT_EQ(Popup->IncomeText->GetText(), "7");
        Tap("CollectButton");
        Advance(0.6);
    }
    // The popups only announce amounts; neither showing nor collecting may change the gold.
    EXPECT_EQ(Gold(), GoldBefore);
    EXPECT_TRUE(Finger::CanTap("PlayButton"));
}

TEST_F(LobbyScreen, APaymentThatMeetsAClosingPopupGetsAnOpeningOfItsOwn) {
    Boot();
    Lobby().ShowIncomePanel(100);
    Tap("CollectButton");
    // The popup is already closing, so its text stays at 100 while 20 and 3 are gathered for the
    // next opening, which shows 23.
    Lobby().ShowIncomePanel(20);
    Lobby().ShowIncomePanel(3);
    EXPECT_EQ(Lobby().IncomePanel->IncomeText->GetText(), "100");

    Tap("CollectButton");
    EXPECT_EQ(Lobby().IncomePanel->IncomeText->GetText(), "23");
    Advance(0.6);
    EXPECT_TRUE(Finger::CanTap("PlayButton"));
}

TEST_F(LobbyScreen, APopupThatClosesAndOpensAgainInOneLongFrameIsWhole) {
    Boot();
    Lobby().ShowIncomePanel(100);
    Tap("CollectButton");
    Lobby().ShowIncomePanel(20);
    // One frame of 0.7 seconds is longer than the whole closing, so closing and opening again fall
    // into the same frame.
    Step(1, 0.7);

    Advance(0.6);
    EXPECT_TRUE(Finger::CanTap("CollectButton"));
}

TEST_F(LobbyScreen, TheBonusToastShowsOnlyAnAmountAboveZero) {
    Boot();
    const UIPopupMessage& Toast = *Lobby().interIncomePopup;
    Lobby().ShowInterIncomePopUp(0);
    EXPECT_FALSE(IsActive(Toast));

    Lobby().ShowInterIncomePopUp(50);
    EXPECT_TRUE(IsActive(Toast));
    EXPECT_EQ(Toast.Description->GetText(), "Bonus!");
    EXPECT_EQ(Toast.GetComponent<UIResView>()->m_resAmountText->GetText(), "50");
}

}  // namespace
}  // namespace Gorvane
