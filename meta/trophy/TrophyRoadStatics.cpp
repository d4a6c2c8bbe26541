/*
 * Hands out trophy roads that are ready to use, with their config set and their state saved. Load
 * takes the stored road if IsValid accepts it and otherwise falls back to New; both finish with
 * Init, which brings the level up to date and saves.
 */
#include "meta/trophy/TrophyRoadStatics.h"

#include "engine/core/Log.h"
#include "foundation/persistence/Persistence.h"

namespace Larkspur {

using namespace Engine;

std::optional<TrophyRoad> TrophyRoadStatics::New(std::shared_ptr<const TrophyRoadConfig> InMyConfig) {
    if (!InMyConfig) {
        Log::Error("Unable to init Trophy road! Please fix it!");
        return std::nullopt;
    }
    TrophyRoad Road;
    Road.CurrentProgress = InMyConfig->GetLevelBoundsVec3(0);
    // GetLevelBoundsVec3 sets the amount to the start of level 0, which the curve may put above
    // zero, while a new player has nothing yet.
    Road.CurrentProgress.y = 0;
    Road.Init(std::move(InMyConfig));
    return Road;
}

std::optional<TrophyRoad> TrophyRoadStatics::Load(std::shared_ptr<const TrophyRoadConfig> InMyConfig) {
    if (!InMyConfig) {
        Log::Error("Something went wrong!");
        return std::nullopt;
    }
    std::optional<TrophyRoad> Road = Persistence::FindEncrypted<TrophyRoad>(InMyConfig->SaveKey);
    if (IsValid(Road)) {
        Road->Init(std::move(InMyConfig));
        return Road;
    }
    if (Road) {
        Log::Error("The saved trophy road has a negative level or bound; a new one begins");
        // The backup must come before New, whose Init saves under the same key and would overwrite
        // the old record.
        Persistence::BackUpRecord(InMyConfig->SaveKey);
    }
    return New(std::move(InMyConfig));
}

bool TrophyRoadStatics::IsValid(const std::optional<TrophyRoad>& InRoad) {
    // The amount itself is not checked, so a road whose count is below zero is accepted.
    return InRoad && InRoad->CurrentLevel >= 0 && InRoad->CurrentProgress.x >= 0 && InRoad->CurrentProgress.z >= 0;
}

float TrophyRoadStatics::NormalizedProgress(const FTrophyProgress& InData) {
    const double Start = InData.x;
    // Bounds of 10 and 30 with an amount of 15 give 5 / 20 = 0.25. Equal bounds give 0 instead of
    // a division by zero. The result is not clamped: an amount of 5 gives -0.25. Using double
    // keeps the subtractions from overflowing int.
    return InData.z == InData.x ? 0 : static_cast<float>((InData.y - Start) / (InData.z - Start));
}

}  // namespace Larkspur
