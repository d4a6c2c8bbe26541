#pragma once

#include "engine/core/Ref.h"
#include "match/profile/FUser.h"

#include <initializer_list>
#include <optional>
#include <set>
#include <string_view>

namespace Gorvane {

class FInventory;

// Keeps the books of a player over any number of runs: every gain needs a cause that has not paid yet, and what
// has been saved is never taken back. A breach throws.
class ProgressAudit final : public Engine::Referent {
public:
    enum class ECause { Ad, OfflineAd, Absence, Claim, Halftime, MatchGold, MatchStars, MatchHeroShare, MatchCount };

    // A cause that only the player knows of.
    void Allow(ECause Cause) { m_Unpaid.insert(Cause); }
    // Call it after every frame and every gesture.
    void CheckGains();
    // Compares what a new run would read with what it would have read last time.
    void CheckSaves();

private:
    struct FState {
        FUser Profile;
        int Rating = 0;
        int AdsShown = 0;
        std::size_t OfflineRewards = 0;
        bool bInLobby = false;
        bool bRunning = false;
        bool bHalftime = false;
    };

    FState ReadState() const;
    void Follow(FInventory& Loaded);
    void NoteCauses(const FState& Now);
    void ChargeGains(const FState& Now);
    void Charge(std::string_view Gain, std::initializer_list<ECause> Causes);

    std::set<ECause> m_Unpaid;
    Engine::Ref<FInventory> m_Inventory;
    FState m_Seen;
    // Since the last check.
    int m_GoldPayments = 0;
    int m_GoldSpent = 0;

    std::optional<FUser> m_SavedProfile;
    // The saved gold, less the price of what has been bought since.
    int m_GoldFloor = 0;
};

}  // namespace Gorvane
