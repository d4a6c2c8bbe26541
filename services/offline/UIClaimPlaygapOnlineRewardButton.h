#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {
class Text;
}

namespace Gorvane {

// The lobby button that claims the rewards collected through offline ads. It shows only while some are waiting.
class UIClaimPlaygapOnlineRewardButton final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> m_rewardsAmount;

    // The builder binds the button's click to this.
    void OnClick();
    // Writes the number of waiting rewards to the label; false when there are none.
    bool UnclaimedAMountRoutine();
    // A task rather than a routine: it must go on while the button is hidden.
    Engine::Task<> RefreshRewardsAmountTask();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void Refresh();
};

}  // namespace Gorvane
