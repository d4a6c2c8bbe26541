/*
 * Keeps a player's amount, level and waiting rewards in step and stores them. Changes of the
 * amount pass through OnProgressChange, which calls AdvanceLevel once the amount reaches the next
 * bound, and then saves. AdvanceLevel asks the config for the new level, marks the levels gained
 * as waiting and tells the listeners; ClaimReward takes a level off that list. Init must supply
 * the config first, since without it no level is gained and nothing is saved.
 */
#include "meta/trophy/TrophyRoad.h"

#include "foundation/persistence/Persistence.h"

#include <algorithm>

namespace Larkspur {

// A new field must be added to this list by hand, or copies will lack it.
TrophyRoad::TrophyRoad(const TrophyRoad& Other)
    : CurrentLevel(Other.CurrentLevel),
      CurrentProgress(Other.CurrentProgress),
      UnclaimedReward(Other.UnclaimedReward),
      MyConfig(Other.MyConfig) {}

void TrophyRoad::Init(std::shared_ptr<const TrophyRoadConfig> InConfig) {
    MyConfig = std::move(InConfig);
    // Levels that the stored amount already covers are gained here, for instance when the amount
    // has reached the saved upper bound.
    OnProgressChange();
}

int TrophyRoad::UpdateProgress(int InDeltaItem) {
    // The sum stops at the limits of int instead of overflowing. A negative delta lowers the
    // amount but not the level.
    return SetProgress(Engine::SaturatingAdd(CurrentProgress.y, InDeltaItem));
}

int TrophyRoad::SetProgress(int InNewProgress) {
    CurrentProgress.y = InNewProgress;
    return OnProgressChange();
}

std::vector<Item> TrophyRoad::GetUnclaimedRewards() const {
    std::vector<Item> Rewards;
    for (const int Level : UnclaimedReward) {
        const Item* Reward = GetRewardItem(Level);
        // The placeholder keeps the list in line with UnclaimedReward, entry by entry, in rising
        // order of level.
        Rewards.push_back(Reward ? *Reward : Item());
    }
    return Rewards;
}

const Item* TrophyRoad::GetRewardItem(int InLevelIndex) const {
    return MyConfig ? MyConfig->GetRewardForLevel(InLevelIndex) : nullptr;
}

std::optional<Item> TrophyRoad::ClaimReward(int InLevelIndex) {
    const Item* Reward = GetRewardItem(InLevelIndex);
    // The erase is the claim itself: a second call for the same level erases nothing and gives
    // none.
    if (UnclaimedReward.erase(InLevelIndex) == 0 || !Reward) {
        return std::nullopt;
    }
    Save();
    return *Reward;
}

void TrophyRoad::Save() const {
    if (MyConfig) {
        Persistence::SaveEncrypted(MyConfig->SaveKey, *this);
    }
}

int TrophyRoad::OnProgressChange() {
    const int Gained = MyConfig && CurrentProgress.y >= CurrentProgress.z ? AdvanceLevel() : 0;
    Save();
    return Gained;
}

int TrophyRoad::AdvanceLevel() {
    // Passing CurrentLevel as the minimum keeps the difference from being negative. With level 3
    // and an amount worth level 1500, the gain is 1000 and the level becomes 1003.
    const int Gained = std::min(MyConfig->GetLevelFor(CurrentProgress.y, CurrentLevel) - CurrentLevel, MaxLevelsAtOnce);
    for (int Count = 0; Count < Gained; ++Count) {
        // The level is raised before it is stored, so a gain of two from level 0 leaves 1 and 2
        // waiting.
        UnclaimedReward.insert(++CurrentLevel);
    }
    const FLevelBounds Bounds = MyConfig->GetLevelBounds(CurrentLevel);
    CurrentProgress = {Bounds.Lower, CurrentProgress.y, Bounds.Upper};
    // The level and bounds are already new when listeners run, but OnProgressChange saves after
    // them. The gain can be 0 when the amount has reached the bound and the curve rises no
    // further.
    EventOnTrophyRoadLevel.Raise(CurrentLevel, Gained);
    return Gained;
}

ENGINE_DEFINE_JSON_RECORD(FTrophyProgress, x, y, z)
ENGINE_DEFINE_JSON_RECORD(TrophyRoad, CurrentLevel, CurrentProgress, UnclaimedReward)

}  // namespace Larkspur
