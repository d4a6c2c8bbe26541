/*
 * Captures the player's state from the running game and judges whether a session succeeded.
 */
#include "app/runner/FSessionSummary.h"

#include "app/runner/Device.h"
#include "match/instance/GameInstance.h"
#include "match/profile/User.h"

#include <algorithm>

namespace Gorvane::App {

std::optional<FPlayerState> FPlayerState::Capture() {
    // The instance must exist before I() is asked for its user.
    if (!GameInstance::Exist() || !GameInstance::I().User->IsLoaded()) {
        return std::nullopt;
    }
    const User& Holder = *GameInstance::I().User;
    // CurrentLevel counts from 0, so level 2 is league 3; 0 means no rating progress.
    return FPlayerState{.Profile = Holder.Data,
                        .Gold = Holder.Inv->GetSoftAmount(),
                        .Rating = Holder.Inv->GetRatingAmount(),
                        .League = Holder.RatingProgress ? Holder.RatingProgress->CurrentLevel + 1 : 0};
}

bool FSessionSummary::Succeeded() const {
    return !Failure &&
           std::ranges::all_of(Errors, [](const auto& Error) { return Device::IsScriptedOutage(Error.first); });
}

}  // namespace Gorvane::App
