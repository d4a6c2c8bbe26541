#pragma once

#include "engine/core/Component.h"
#include "foundation/progress/AProgress.h"
#include "match/profile/FInventory.h"
#include "match/profile/FUser.h"

#include <memory>
#include <optional>

namespace Gorvane {

struct FHero;

// Holds the player's saved state: the profile, the inventory and the league progress.
class User final : public Engine::Component {
public:
    static constexpr const char* PlayerPrefsKey = "UserData";

    FUser Data;
    // Null until Load.
    std::unique_ptr<FInventory> Inv;
    // The league of the player's rating; none until Load, and without a league config.
    std::optional<Larkspur::AProgress> RatingProgress;

    void BeginPlay();
    // Reads the saved state, or starts a new profile with its gold.
    void Load();
    bool IsLoaded() const { return Inv != nullptr; }
    // None when the record is absent or unreadable.
    static std::optional<FUser> LoadFUser();
    // Writes all the records or none; nothing before Load.
    void Save() const;

    // Whether changes of the rating move the league progress.
    void SubsToItemsFlow(bool bSubs);
    void SetLeagueConfig();

    // Raises a lobby level and saves.
    void Increase(ELobbyBoostType Type);

    bool IsNewSkinUnlocked() const { return Data.OpenedSkinPercent >= 1; }
    // Unlocks the next hero, if there is one and its progress is complete. Does not save.
    bool ValidateNewSkin();
    // The same; gives the number of unlocked heroes when one was unlocked.
    std::optional<int> GotNewSkin();
    // The next hero to unlock; null when all are unlocked.
    const FHero* FindNextHero() const;

private:
    void StartNewProfile();
    void LoadRatingProgress();
    void AllItems_EventOnItemChanged(const Larkspur::Item& Current, int Delta, bool bInstant);
};

}  // namespace Gorvane
