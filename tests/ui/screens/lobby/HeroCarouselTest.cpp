/*
 * Boots the lobby with a chosen unlock progress and checks the hero cards, the scroll position and
 * the profile. BootWith sets the starting state, taps and watched ads change it, and States() sums
 * up the cards as text. Choices are read back from the saved profile as well as from the screen.
 */
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "tests/ui/screens/lobby/LobbyFixture.h"
#include "ui/screens/lobby/UIHeroView.h"
#include "ui/screens/lobby/UIHeroesChooser.h"

using namespace Engine;
using testing::ElementsAre;

namespace Gorvane {
namespace {

// There are six heroes, and an ad adds 40% to the next one.
struct HeroCarousel : LobbyFixture {
    // OpenedSkinIdx is the last unlocked card, counted from 0, and OpenedSkinPercent is the
    // progress of the next one, from 0 to 1.
    void BootWith(int OpenedSkinIdx, float OpenedSkinPercent) {
        FUser Collector = FUser::New();
        Collector.OpenedSkinIdx = OpenedSkinIdx;
        Collector.OpenedSkinPercent = OpenedSkinPercent;
        Boot(EGameMode::ARCADE, Collector);
    }

    static UIHeroView& Card(int Index) {
        return *Lobby().UIHeroesChooser->Parent->GetChild(Index).GetComponent<UIHeroView>();
    }
    static float ScrollPosition() { return Lobby().UIHeroesChooser->ScrollRect->GetHorizontalNormalizedPosition(); }

    // "open", "locked", or the progress of the card that offers an ad.
    static std::vector<std::string> States() {
        std::vector<std::string> Shown;
        for (const UIHeroView* Each : Lobby().GetComponentsInChildren<UIHeroView>()) {
            const bool bOpening = IsActive(*Each->AdButton);
            // The percentage and the ad button must appear together, so this is checked on every
            // reading.
            EXPECT_EQ(IsActive(*Each->SkinPercentText), bOpening);
            Shown.push_back(bOpening ? Each->SkinPercentText->GetText()
                                     : (IsActive(*Each->ClosedImage) ? "locked" : "open"));
        }
        return Shown;
    }
};

TEST_F(HeroCarousel, OnlyAnUnlockedCardChoosesItsHero) {
    BootWith(1, 0.999f);
    // The percentage is rounded down, so 0.999 reads 99% and the card does not look finished. The
    // cover keeps the rest: 1 - 0.999 = 0.001.
    EXPECT_THAT(States(), ElementsAre("open", "open", "99%", "locked", "locked", "locked"));
    EXPECT_NEAR(Card(2).ClosedImage->GetFillAmount(), 0.001f, 1e-6f);
    EXPECT_EQ(Card(2).MainImage->Sprite.Address, "UI/HeroIcons/BRAMBLE.png");
    EXPECT_EQ(Card(2).ClosedImage->Sprite, Card(2).MainImage->Sprite);
    EXPECT_NEAR(ScrollPosition(), 1.f / 6, 1e-4f);

    // Tapping the offered card or a locked one leaves SHADE chosen.
    for (const auto& [Index, Chosen] : {std::pair{2, "SHADE"}, {3, "SHADE"}, {1, "EMBER"}}) {
        Tap(*Card(Index).MainButton);
        EXPECT_EQ(SavedProfile().UnitData.HeroUID, Chosen);
    }
}

TEST_F(HeroCarousel, AdsUnlockAndChooseTheNextHero) {
    BootWith(1, 0.35f);
    EXPECT_EQ(WatchAd(*Card(2).AdButton), "lobby_hero_percent");
    EXPECT_THAT(States(), ElementsAre("open", "open", "75%", "locked", "locked", "locked"));
    EXPECT_FLOAT_EQ(SavedProfile().OpenedSkinPercent, 0.75f);

    // 0.75 + 0.4 passes 1, so the hero is unlocked and chosen. The surplus is dropped: the next
    // card starts at 0%.
    WatchAd(*Card(2).AdButton);
    EXPECT_THAT(States(), ElementsAre("open", "open", "open", "0%", "locked", "locked"));
    EXPECT_NEAR(ScrollPosition(), 2.f / 6, 1e-4f);
    EXPECT_TRUE(Finger::CanTap(*Card(3).AdButton));
    EXPECT_EQ(SavedProfile().OpenedSkinIdx, 2);
    EXPECT_EQ(SavedProfile().UnitData.HeroUID, "BRAMBLE");
}

TEST_F(HeroCarousel, UnlockingTheLastHeroLeavesNoOffer) {
    BootWith(4, 0.9f);
    WatchAd(*Card(5).AdButton);
    EXPECT_THAT(States(), testing::Each("open"));
    EXPECT_NEAR(ScrollPosition(), 5.f / 6, 1e-4f);

    const Vec2 Start = Finger::GetCenter(Card(2).GetObject());
    // A drag that starts on an open card must scroll to the very start without choosing that hero.
    Finger::Drag(Start, Start + Vec2(600, 0));
    EXPECT_EQ(ScrollPosition(), 0);
    EXPECT_EQ(Profile().UnitData.HeroUID, "TEMPEST");
}

}  // namespace
}  // namespace Gorvane
