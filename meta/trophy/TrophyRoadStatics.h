#pragma once

#include "meta/trophy/TrophyRoad.h"

namespace Larkspur {

class TrophyRoadStatics {
public:
    // Both give none, with an error log, without a config.
    static std::optional<TrophyRoad> New(std::shared_ptr<const TrophyRoadConfig> InMyConfig);
    // The saved road, or a new one.
    static std::optional<TrophyRoad> Load(std::shared_ptr<const TrophyRoadConfig> InMyConfig);

    static bool IsValid(const std::optional<TrophyRoad>& InRoad);
    // How far the amount has come through its level.
    static float NormalizedProgress(const FTrophyProgress& InData);
};

}  // namespace Larkspur
