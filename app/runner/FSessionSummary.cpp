#include "app/runner/FSessionSummary.h"

#include "match/instance/GameInstance.h"
#include "match/profile/User.h"

namespace Gorvane::App {

std::optional<FPlayerState> FPlayerState::Capture() {
    if (!GameInstance::Exist() || !GameInstance::I().User->IsLoaded()) {
        return std::nullopt;
    }
    const User& Holder = *GameInstance::I().User;
    return FPlayerState{.Profile = Holder.Data,
                        .Gold = Holder.Inv->GetSoftAmount(),
                        .Rating = Holder.Inv->GetRatingAmount(),
                        .League = Holder.RatingProgress ? Holder.RatingProgress->CurrentLevel + 1 : 0};
}

}  // namespace Gorvane::App
