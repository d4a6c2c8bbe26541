/*
 * Shows or hides the prize cell after a short delay. Toggle finds the show/hide element and starts
 * ToggleLater, which fills the cell through Refresh before it appears and punches its scale once
 * it is fully shown.
 */
#include "meta/craft/UICraftMachineResult.h"

#include "engine/tween/Tweens.h"
#include "meta/craft/UICraftMachineItem.h"
#include "ui/framework/UIShowHideElement.h"

namespace Velmora {

using namespace Engine;
using Gorvane::FBoost;
using Larkspur::Item;

namespace {

constexpr double ToggleDelay = 0.25;
constexpr Vec3 PunchStrength{0.2f};
constexpr float PunchDuration = 0.1f;

}  // namespace

void UICraftMachineResult::Toggle(bool a_on, const Item& a_data, const std::optional<FBoost>& a_boost) {
    if (!m_showHide) {
        m_showHide = GetComponent<Larkspur::UIShowHideElement>();
    }
    StartTask(ToggleLater(a_on, a_data, a_boost));
}

void UICraftMachineResult::Refresh(const Item& a_data, const std::optional<FBoost>& a_boost) {
    m_craftedItem->InitWith(a_data);
    // Comes after InitWith, so that the boost's text is the one that stays.
    if (a_boost) {
        m_craftedItem->InitBoostText(*a_boost);
    }
}

// Takes its arguments by value, since the task resumes after Toggle has returned and the caller's
// objects may be gone.
Task<> UICraftMachineResult::ToggleLater(bool bOn, Item Data, std::optional<FBoost> Boost) {
    co_await WaitForSeconds(ToggleDelay, EClock::Unscaled);
    if (!m_showHide) {
        co_return;
    }
    // An unpaid prize arrives here with false, so the cell is hidden and its contents are left as
    // they were.
    if (!bOn) {
        m_showHide->Hide(true);
        co_return;
    }
    Refresh(Data, Boost);
    m_showHide->Show(true).OnComplete(
        [this] { Tweens::PunchScale(GetTransform(), PunchStrength, PunchDuration, 1, 1).SetClock(EClock::Unscaled); });
}

}  // namespace Velmora
