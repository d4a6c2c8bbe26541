/*
 * Each refresh counts the unclaimed rewards, writes the number to the label and uses the same
 * result to show or hide the button's own object. Refreshes come from enabling, from starting and
 * from a loop that goes on while the button is hidden, so rewards that come in later bring it
 * back.
 */
#include "services/offline/UIClaimPlaygapOnlineRewardButton.h"

#include "engine/ui/Text.h"
#include "services/offline/PlayGapHelper.h"

#include <fmt/core.h>

namespace Gorvane {

using namespace Engine;

namespace {

constexpr double RefreshSeconds = 3;

}  // namespace

void UIClaimPlaygapOnlineRewardButton::OnClick() {
    PlayGapHelper::I().ClaimOnlineReward();
}

bool UIClaimPlaygapOnlineRewardButton::UnclaimedAMountRoutine() {
    const int Count = PlayGapHelper::CountUnclaimedRewards();
    // At zero the label keeps its old text, since Refresh hides it with the button.
    if (Count > 0) {
        m_rewardsAmount->SetText(fmt::format("x{}", Count));
    }
    return Count > 0;
}

Task<> UIClaimPlaygapOnlineRewardButton::RefreshRewardsAmountTask() {
    while (true) {
        co_await WaitForSeconds(RefreshSeconds);
        Refresh();
    }
}

// The task starts here because a button that hides itself when first enabled gets no Start.
void UIClaimPlaygapOnlineRewardButton::Awake() {
    StartTask(RefreshRewardsAmountTask());
}

void UIClaimPlaygapOnlineRewardButton::OnEnable() {
    Refresh();
}

void UIClaimPlaygapOnlineRewardButton::Start() {
    Refresh();
}

void UIClaimPlaygapOnlineRewardButton::Refresh() {
    GetObject().SetActive(UnclaimedAMountRoutine());
}

}  // namespace Gorvane
