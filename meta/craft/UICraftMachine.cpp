/*
 * Pays the prize of each craft as soon as the machine reports it, then replays the crafts one at a
 * time on the reels. Craft only asks the machine, whose answer arrives in OnCraftEvent. From there
 * StartReels spins the reels, their stop callbacks count m_runningSlotsAmount down, and the last
 * one starts FinishCraft, which shows the result and moves on to the next craft. The front of
 * m_crafts stays in place until its show is over, so a queue that is not empty means the reels are
 * busy.
 */
#include "meta/craft/UICraftMachine.h"

#include "engine/core/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "foundation/util/ExtensionMethods.h"
#include "match/boosts/HeroBoosts.h"
#include "match/config/Configs.h"
#include "match/hero/Hero.h"
#include "match/instance/GameInstance.h"
#include "match/modes/GameMode.h"
#include "match/profile/User.h"
#include "meta/craft/CraftMachine.h"
#include "meta/craft/UICraftMachineResult.h"
#include "meta/craft/UICraftMachineSlot.h"

#include <algorithm>

namespace Velmora {

using namespace Engine;
using namespace Gorvane;
using Larkspur::Item;

namespace {

constexpr double ReelStagger = 0.1;

constexpr float ShakeDuration = 0.35f;
constexpr int ShakeSwings = 7;
constexpr float ShakeDegrees = 12;
constexpr float ShakeWeakestSwing = 0.5f;

// The boost that a prize stands for: its amount lengthens the boost, or for a time boost adds more seconds.
std::optional<FBoost> GetBoostInfoIfNeeded(const Item& Prize) {
    const FBoost* Info = Configs::GetBoostInfo(Prize.UID);
    if (!Info) {
        return std::nullopt;
    }
    // A copy, so the multiplied values do not reach the shared config and add up from prize to
    // prize.
    FBoost Boost = *Info;
    if (Boost.Type == EBoostType::SPEED || Boost.Type == EBoostType::CARNAGE) {
        Boost.TimeLeft *= static_cast<float>(Prize.Amount);
    } else if (Boost.Type == EBoostType::TIME) {
        Boost.MF *= static_cast<float>(Prize.Amount);
    }
    return Boost;
}

bool PayGold(int Amount) {
    const GameInstance* Game = GameInstance::Find();
    if (!Game || !Game->User || !Game->User->IsLoaded()) {
        return false;
    }
    Game->User->Inv->AddGold(Amount);
    return true;
}

bool PayBoost(const FBoost& Boost) {
    const Hero* Player = GameMode::Exist() ? GameMode::I().GetPlayerHero() : nullptr;
    if (!Player || !Player->HeroBoosts) {
        return false;
    }
    Player->HeroBoosts->AddBoost(Boost);
    return true;
}

}  // namespace

void UICraftMachine::BeginPlay(CraftMachine& a_machine) {
    m_machine = &a_machine;
    // Needs m_machine, which supplies the items for the cells.
    InitSlots();
    a_machine.e_onCraft.Add(this, &UICraftMachine::OnCraftEvent);
}

void UICraftMachine::EndPlay() {
    if (m_machine) {
        m_machine->e_onCraft.Remove(this);
    }
}

void UICraftMachine::Craft() {
    if (m_machine) {
        m_machine->Craft(GetSlotsAmount(), false);
    }
}

void UICraftMachine::ResetVisual() {
    Transform& Result = m_craftResult->GetTransform();
    Tweens::Kill(&Result);
    Result.SetLocalScale(Vec3(0));
}

int UICraftMachine::GetSlotsAmount() const {
    return static_cast<int>(GetComponentsInChildren<UICraftMachineSlot>().size());
}

void UICraftMachine::PlayShakeAnimation(Transform& a_transform) {
    const Vec3 Rest = a_transform.GetLocalEulerAngles();
    Sequence Shake(a_transform);
    for (int SwingsLeft = ShakeSwings - 1; SwingsLeft >= 0; --SwingsLeft) {
        // SwingsLeft runs from 6 to 0, so the swings alternate in side, starting and ending on the
        // positive one.
        const float Side = SwingsLeft % 2 == 0 ? 1 : -1;
        // Falls from 1 through 5/6 and so on to 0, so the last swing ends exactly at Rest whatever
        // the random factor.
        const float Fade = static_cast<float>(SwingsLeft) / (ShakeSwings - 1);
        const Vec3 Swing(0, 0, Side * Fade * ShakeDegrees * Random::Range(ShakeWeakestSwing, 1.f));
        // Each target is measured from Rest and not from the swing before, so the random parts do
        // not add up.
        Shake.Append(
            Tweens::LocalRotate(a_transform, Rest + Swing, ShakeDuration / ShakeSwings).SetEase(EEase::Linear));
    }
    Shake.SetClock(EClock::Unscaled);
}

void UICraftMachine::OnDisable() {
    StopAllRoutines();
    // Only the show is dropped, since each queued prize went through Pay before it was queued.
    // With the queue empty, the next craft after enabling starts the reels again.
    m_crafts.clear();
}

void UICraftMachine::InitSlots() {
    m_slots.clear();
    for (const Transform* Child : m_slotsParent->GetChildren()) {
        if (auto* Slot = Child->GetComponent<UICraftMachineSlot>()) {
            m_slots.emplace_back(Slot);
            // Without a box the reel gets an empty list and so no cells.
            Slot->Initialize(m_machine->GetCraftItems().value_or(std::vector<Item>()));
        }
    }
}

void UICraftMachine::OnCraftEvent(const std::optional<Item>& Prize, const std::vector<Item>& CraftedItems) {
    if (!Prize) {
        return;
    }
    FCraft Made{*Prize, CraftedItems};
    // Comes before the active check, so a hidden machine still pays and only skips the show.
    Made.bPaid = Pay(Made);
    if (!IsActiveAndEnabled()) {
        return;
    }
    m_crafts.push_back(std::move(Made));
    // A size of 1 means that the reels were idle. Otherwise FinishCraft starts this craft when its
    // turn comes.
    if (m_crafts.size() == 1) {
        StartRoutine(StartReels(CraftedItems));
    }
}

bool UICraftMachine::Pay(FCraft& Made) {
    if (Larkspur::ExtensionMethods::IsResource(Made.Prize)) {
        return PayGold(Made.Prize.Amount);
    }
    // Kept in Made because the result cell later shows the boost with its multiplied values.
    Made.Boost = GetBoostInfoIfNeeded(Made.Prize);
    return Made.Boost && PayBoost(*Made.Boost);
}

// Takes the items by value: the routine is suspended between reels, and a reference could outlive
// the caller's list.
Routine UICraftMachine::StartReels(std::vector<Item> CraftedItems) {
    const int Reels = static_cast<int>(std::min(m_slots.size(), CraftedItems.size()));
    // Set in full before the first reel starts, so an early stop cannot bring the count to 0 while
    // others have yet to start.
    m_runningSlotsAmount = Reels;
    for (int Index = 0; Index < Reels; ++Index) {
        m_slots[Index]->Go(m_slotMoveTime, CraftedItems[Index],
                           [this](UICraftMachineSlot&) { OnSlotStoppedCallback(); });
        // Staggers the starts: the third reel begins about 0.2 s after the first. Since the reels
        // spin equally long, they also stop one after another.
        co_await WaitForSeconds(ReelStagger, EClock::Unscaled);
    }
}

void UICraftMachine::OnSlotStoppedCallback() {
    if (m_runningSlotsAmount <= 0 || m_crafts.empty()) {
        Log::Error("SOmething wert wrong! Pelase fix it!");
    } else if (--m_runningSlotsAmount == 0) {
        StartRoutine(FinishCraft());
    }
}

Routine UICraftMachine::FinishCraft() {
    // A copy, because the craft leaves the queue before its prize is handed to the callback.
    const FCraft Made = m_crafts.front();
    m_craftResult->Toggle(Made.bPaid, Made.Prize, Made.Boost);
    co_await WaitForSeconds(m_callbackDelay, EClock::Unscaled);

    // Popped only after the wait, so a craft that arrives meanwhile queues up behind this one
    // instead of starting the reels under the shown result.
    m_crafts.pop_front();
    if (!m_crafts.empty()) {
        StartRoutine(StartReels(m_crafts.front().CraftedItems));
    }
    if (e_onCraftedAnimationFinished) {
        e_onCraftedAnimationFinished(Made.Prize);
    }
}

}  // namespace Velmora
