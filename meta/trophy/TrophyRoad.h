#pragma once

#include "engine/core/Event.h"
#include "meta/trophy/TrophyRoadConfig.h"

#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace Larkspur {

// An endless level track over a count of trophies, saved after every change. A level is never lost, and the
// caller grants the rewards it claims. TrophyRoadStatics makes and loads one.
class TrophyRoad {
public:
    // The level and the levels gained.
    using OnTrophyRoadLevel = Engine::Event<int, int>;

    // Each level gained is stored, so one change gains no more than this; the next change goes on from there.
    static constexpr int MaxLevelsAtOnce = 1000;

    TrophyRoad() = default;
    // The copy has no listeners.
    TrophyRoad(const TrophyRoad& Other);
    TrophyRoad(TrophyRoad&&) = default;
    TrophyRoad& operator=(TrophyRoad&&) = default;

    OnTrophyRoadLevel EventOnTrophyRoadLevel;
    int CurrentLevel = 0;
    FTrophyProgress CurrentProgress;
    // The levels whose reward waits.
    std::set<int> UnclaimedReward;
    std::shared_ptr<const TrophyRoadConfig> MyConfig;

    void Init(std::shared_ptr<const TrophyRoadConfig> InConfig);
    // Both give the levels gained.
    int UpdateProgress(int InDeltaItem);
    int SetProgress(int InNewProgress);

    // An empty item stands for a level without a configured reward.
    std::vector<Item> GetUnclaimedRewards() const;
    const Item* GetRewardItem(int InLevelIndex) const;
    // None for a level that is not waiting or has no reward.
    std::optional<Item> ClaimReward(int InLevelIndex);
    void Save() const;

private:
    int OnProgressChange();
    int AdvanceLevel();
};

ENGINE_DECLARE_JSON_RECORD(FTrophyProgress);
ENGINE_DECLARE_JSON_RECORD(TrophyRoad);

}  // namespace Larkspur
