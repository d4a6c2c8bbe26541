/*
 * Loads, saves and changes the player's state: the profile, the inventory and, when there is a
 * league config, the rating progress. Load fills them in an order that matters, since a new
 * profile pays its gold into the inventory and the league takes its rating from there. Once
 * BeginPlay has subscribed to the inventory, changes of the rating item reach the league through
 * AllItems_EventOnItemChanged.
 */
#include "match/profile/User.h"

#include "engine/prefs/Prefs.h"
#include "foundation/core/Constants.h"
#include "foundation/persistence/Persistence.h"
#include "foundation/util/ExtensionMethods.h"
#include "match/config/Configs.h"

namespace Gorvane {

using namespace Engine;
using namespace Larkspur;

void User::BeginPlay() {
    Load();
    SubsToItemsFlow(true);
}

void User::Load() {
    Inv = FInventory::Load();
    if (!Inv) {
        Inv = FInventory::New();
    }
    Inv->BeginPlay();

    if (std::optional<FUser> Stored = LoadFUser(); Stored && !Stored->Name.empty()) {
        Data = std::move(*Stored);
    } else {
        StartNewProfile();
    }

    // Must precede LoadRatingProgress, which does nothing until there is a RatingProgress.
    SetLeagueConfig();
    LoadRatingProgress();
}

std::optional<FUser> User::LoadFUser() {
    return Persistence::FindEncrypted<FUser>(PlayerPrefsKey);
}

void User::Save() const {
    if (!IsLoaded()) {
        return;
    }
    // Named, so that it lives to the end of the function and spans all the saves below.
    const Prefs::Batch Together;
    Persistence::SaveEncrypted(PlayerPrefsKey, Data);
    Inv->Save();
    if (RatingProgress) {
        RatingProgress->Save();
    }
}

void User::SubsToItemsFlow(bool bSubs) {
    if (!IsLoaded()) {
        return;
    }
    OnItemChanged& ItemChanged = Inv->AllItems.EventOnItemChanged;
    // Removed in either case, so a repeated call with true does not subscribe twice.
    ItemChanged.Remove(this);
    if (bSubs) {
        ItemChanged.Add(this, &User::AllItems_EventOnItemChanged);
    }
}

void User::SetLeagueConfig() {
    if (auto League = Configs::GetLeagueConfig()) {
        RatingProgress.emplace().Config = std::move(League);
        RatingProgress->Init(IsLoaded() ? Inv->GetRatingAmount() : 0);
    }
}

void User::Increase(ELobbyBoostType Type) {
    Data.Increase(Type);
    Save();
}

bool User::ValidateNewSkin() {
    if (!IsNewSkinUnlocked() || !FindNextHero()) {
        return false;
    }
    ++Data.OpenedSkinIdx;
    Data.OpenedSkinPercent = 0;
    return true;
}

std::optional<int> User::GotNewSkin() {
    // An index raised from 0 to 1 means that heroes 0 and 1 are open, so the result is 2.
    return ValidateNewSkin() ? std::optional(Data.OpenedSkinIdx + 1) : std::nullopt;
}

const FHero* User::FindNextHero() const {
    if (Data.OpenedSkinIdx < 0) {
        return nullptr;
    }
    return ExtensionMethods::FindSafe(Configs::GetHeroes(), SaturatingAdd(Data.OpenedSkinIdx, 1));
}

void User::StartNewProfile() {
    // An unreadable record also leads here, and the next Save writes to the same key, so the
    // backup comes first.
    Persistence::BackUpRecord(PlayerPrefsKey);
    Data = FUser::New();
    Inv->AddGold(Configs::GetValues().StartGoldAmount);
}

void User::LoadRatingProgress() {
    if (!RatingProgress) {
        return;
    }
    RatingProgress->Load();
    // The inventory still holds the rating that a lost league record counted, or that a run without leagues earned.
    if (const int Missed = SaturatingSubtract(Inv->GetRatingAmount(), RatingProgress->CurrentAmount); Missed > 0) {
        // With 120 in the inventory and 100 in the league, 20 is reported; a lower inventory
        // changes nothing.
        RatingProgress->ReportProgress(Missed);
    }
}

void User::AllItems_EventOnItemChanged(const Item& Current, int Delta, bool /*bInstant*/) {
    if (RatingProgress && ExtensionMethods::IsResource(Current) && Current.UID == Constants::Inv::Rating) {
        RatingProgress->ReportProgress(Delta);
    }
}

}  // namespace Gorvane
