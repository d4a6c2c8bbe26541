/*
 * Throws when a player's gains outrun their causes or when saved progress falls. CheckGains
 * compares the game's present state with the last one seen, adds the causes that the change
 * reveals to m_Unpaid, and strikes one out for a gain it finds. CheckSaves compares the stored
 * profile and gold with those of its last call, allowing for gold spent in between. CheckGains has
 * to run often, because a state that comes and goes between two calls leaves no cause behind.
 */
#include "tests/acceptance/ProgressAudit.h"

#include "app/runner/Device.h"
#include "foundation/core/Constants.h"
#include "platform/offlineads/SimulatedOfflineAds.h"
#include "tests/support/GameFixture.h"
#include "ui/screens/combat/UICombat.h"
#include "ui/screens/halftime/UIHalftimePanel.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Gorvane {

namespace {

int CountUpgrades(const FUser& Profile) {
    return Profile.UnitData.PowerLvl + Profile.UnitData.SpeedLvl + Profile.UnitData.IncomeLvl;
}

template <class T>
void RequireNoFall(std::string_view What, const T& Before, const T& Now) {
    if (Now < Before) {
        throw std::runtime_error(fmt::format("The saved {} went from {} back to {}", What,
                                             testing::PrintToString(Before), testing::PrintToString(Now)));
    }
}

void RequireNoFall(const FUser& Before, const FUser& Now) {
    RequireNoFall("power level", Before.UnitData.PowerLvl, Now.UnitData.PowerLvl);
    RequireNoFall("speed level", Before.UnitData.SpeedLvl, Now.UnitData.SpeedLvl);
    RequireNoFall("income level", Before.UnitData.IncomeLvl, Now.UnitData.IncomeLvl);
    RequireNoFall("Arcade record", Before.BestScore_Arcade, Now.BestScore_Arcade);
    RequireNoFall("Arena record", Before.BestScore_Arena, Now.BestScore_Arena);
    RequireNoFall("Destroy record", Before.BestScore_Destroy, Now.BestScore_Destroy);
    RequireNoFall("count of games", Before.GamesPlayed, Now.GamesPlayed);
    // Pairs compare by index first, so an unlock that resets the percentage is no fall: (4, 0.9)
    // to (5, 0) passes, while (4, 0.9) to (4, 0.5) throws.
    RequireNoFall("hero progress", std::pair(Before.OpenedSkinIdx, Before.OpenedSkinPercent),
                  std::pair(Now.OpenedSkinIdx, Now.OpenedSkinPercent));
}

}  // namespace

void ProgressAudit::CheckGains() {
    const GameInstance* Game = GameInstance::Find();
    if (!Game || !Game->User->IsLoaded()) {
        return;
    }
    // Nothing here empties the reference by hand: a new run is noticed by the reference holding no
    // inventory.
    if (!m_Inventory) {
        Follow(*Game->User->Inv);
    }
    const FState Now = ReadState();
    // Causes are noted before gains are charged, since both can show up in the same check.
    NoteCauses(Now);
    ChargeGains(Now);
    m_Seen = Now;
    // A match pays as it ends, or not at all.
    m_Unpaid.erase(ECause::MatchGold);
    m_Unpaid.erase(ECause::MatchStars);
}

void ProgressAudit::CheckSaves() {
    const std::optional<FUser> Saved = User::LoadFUser();
    if (m_SavedProfile) {
        // A save that has vanished is compared as a default profile, so losing real progress shows
        // as a fall.
        RequireNoFall(*m_SavedProfile, Saved.value_or(FUser()));
    }
    m_SavedProfile = Saved;
    const int Gold = GameFixture::SavedGold();
    // The old floor, already lowered by purchases, is what the gold must reach; the gold just read
    // becomes the next floor.
    RequireNoFall("gold", std::exchange(m_GoldFloor, Gold), Gold);
}

ProgressAudit::FState ProgressAudit::ReadState() const {
    return {.Profile = GameFixture::Profile(),
            .Rating = m_Inventory->GetRatingAmount(),
            .AdsShown = App::Device::CountAdsShown(),
            .OfflineRewards = Platform::SimulatedOfflineAds::Get().UnclaimedRewards.size(),
            .bInLobby = GameInstance::bLobbyState,
            .bRunning = GameMode::bRunning,
            .bHalftime = GameMode::Exist() && GameFixture::Hud().m_halfTimePanel->IsShown()};
}

// A new run has loaded the player's records.
void ProgressAudit::Follow(FInventory& Loaded) {
    m_Inventory = &Loaded;
    // ReadState takes the rating through m_Inventory, so the reference has to be set before this.
    m_Seen = ReadState();
    // Replaces the whole set: whatever the last run still owed is void, and the time away may pay
    // once.
    m_Unpaid = {ECause::Absence};
    RequireNoFall(m_SavedProfile.value_or(FUser()), m_Seen.Profile);
    RequireNoFall("gold", m_GoldFloor, Loaded.GetSoftAmount());

    Loaded.EventOnResChange.Add(this, [this](const Larkspur::Item& Changed, int Delta, bool) {
        if (Changed.UID == Larkspur::Constants::Inv::Soft) {
            // Payments are counted, not summed, because one cause covers one payment of whatever
            // size. A change of -50 adds 50 to the spent gold and no payment.
            m_GoldPayments += Delta > 0 ? 1 : 0;
            m_GoldSpent += std::max(-Delta, 0);
        }
    });
}

void ProgressAudit::NoteCauses(const FState& Now) {
    if (Now.AdsShown > m_Seen.AdsShown) {
        // An offline ad can begin while the reward of an online one is still on its way.
        Allow(Platform::SimulatedOfflineAds::Get().bAdOnScreen ? ECause::OfflineAd : ECause::Ad);
    }
    if (Now.OfflineRewards < m_Seen.OfflineRewards) {
        Allow(ECause::Claim);
    }
    if (Now.bHalftime && !m_Seen.bHalftime) {
        Allow(ECause::Halftime);
    }
    // Leaving the lobby marks a new match. A start from anywhere else is a revive, which
    // ChargeGains bills to an ad.
    if (Now.bRunning && m_Seen.bInLobby) {
        m_Unpaid.insert({ECause::MatchHeroShare, ECause::MatchCount});
    }
    if (!Now.bRunning && m_Seen.bRunning) {
        m_Unpaid.insert({ECause::MatchGold, ECause::MatchStars});
    }
}

void ProgressAudit::ChargeGains(const FState& Now) {
    for (; m_GoldPayments > 0; --m_GoldPayments) {
        // MatchGold leads the list because it lapses at the end of this check, while the other
        // causes can wait for a later payment.
        Charge("gold",
               {ECause::MatchGold, ECause::Absence, ECause::Halftime, ECause::Claim, ECause::Ad, ECause::OfflineAd});
    }
    int Upgrades = CountUpgrades(Now.Profile) - CountUpgrades(m_Seen.Profile);
    // The decrement happens when gold was spent and sets aside the upgrade it bought: a rise of 2
    // leaves 1 to charge to an ad, a rise of 0 throws.
    if (m_GoldSpent > 0 && Upgrades-- == 0) {
        throw std::runtime_error("Gold was taken for nothing");
    }
    // Without this a purchase would look like lost gold in CheckSaves.
    m_GoldFloor -= std::exchange(m_GoldSpent, 0);
    for (; Upgrades > 0; --Upgrades) {
        Charge("a free upgrade", {ECause::Ad, ECause::OfflineAd});
    }
    if (Now.Rating != m_Seen.Rating) {
        Charge("stars", {ECause::MatchStars});
    }
    // A match pays its share on the results screen; in the lobby or in play only an ad pays, whose reward may come
    // after the player has gone on to a match.
    if (Now.Profile.OpenedSkinPercent > m_Seen.Profile.OpenedSkinPercent) {
        if (Now.bInLobby || Now.bRunning) {
            Charge("hero progress", {ECause::Ad, ECause::OfflineAd});
        } else {
            Charge("hero progress", {ECause::MatchHeroShare, ECause::Ad, ECause::OfflineAd});
        }
    }
    if (Now.Profile.OpenedSkinIdx > m_Seen.Profile.OpenedSkinIdx + 1) {
        throw std::runtime_error("Two heroes were unlocked at once");
    }
    if (Now.Profile.GamesPlayed > m_Seen.Profile.GamesPlayed) {
        Charge("a game played", {ECause::MatchCount});
    }
    if (Now.bRunning && !m_Seen.bRunning && !m_Seen.bInLobby) {
        Charge("a revive", {ECause::Ad, ECause::OfflineAd});
    }
}

void ProgressAudit::Charge(std::string_view Gain, std::initializer_list<ECause> Causes) {
    // The predicate has a side effect: erase takes the cause out, and none_of stops at the first
    // hit. One gain thus uses up one cause, the earliest listed that is still unpaid.
    if (std::ranges::none_of(Causes, [this](ECause Cause) { return m_Unpaid.erase(Cause) > 0; })) {
        throw std::runtime_error(fmt::format("The player got {} without having earned it", Gain));
    }
}

}  // namespace Gorvane
