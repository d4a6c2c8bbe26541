#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "foundation/items/Item.h"
#include "match/boosts/FBoost.h"

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace Velmora {

class CraftMachine;
class UICraftMachineResult;
class UICraftMachineSlot;

// Pays each craft's prize at once, then shows the craft on a row of reels. It runs on real time, over a paused match.
class UICraftMachine final : public Engine::Behaviour {
public:
    // Builds the reels and listens to the machine.
    void BeginPlay(CraftMachine& a_machine);
    void EndPlay();
    // Has the machine craft once, with a draw for each active reel.
    void Craft();
    // Hides the last result.
    void ResetVisual();
    // The number of active reels.
    int GetSlotsAmount() const;
    static void PlayShakeAnimation(Engine::Transform& a_transform);

    Engine::Ref<UICraftMachineResult> m_craftResult;
    // How long each reel spins before it starts to stop.
    float m_slotMoveTime = 2;
    // Its direct children are the reels.
    Engine::Ref<Engine::Transform> m_slotsParent;
    // From the last reel's stop to e_onCraftedAnimationFinished.
    float m_callbackDelay = 0.5f;
    std::function<void(const Larkspur::Item&)> e_onCraftedAnimationFinished;

protected:
    void OnDisable() override;

private:
    struct FCraft {
        Larkspur::Item Prize;
        std::vector<Larkspur::Item> CraftedItems;
        // The boost that was paid; none for gold.
        std::optional<Gorvane::FBoost> Boost{};
        bool bPaid = false;
    };

    void InitSlots();
    void OnCraftEvent(const std::optional<Larkspur::Item>& Prize, const std::vector<Larkspur::Item>& CraftedItems);
    static bool Pay(FCraft& Made);
    Engine::Routine StartReels(std::vector<Larkspur::Item> CraftedItems);
    void OnSlotStoppedCallback();
    Engine::Routine FinishCraft();

    std::vector<Engine::Ref<UICraftMachineSlot>> m_slots;
    Engine::Ref<CraftMachine> m_machine;
    int m_runningSlotsAmount = 0;
    // The first is on the reels; the others, already paid, wait for their turn.
    std::deque<FCraft> m_crafts;
};

}  // namespace Velmora
