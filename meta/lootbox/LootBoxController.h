#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "meta/lootbox/LootBoxConfigSO.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Larkspur {

class Gacha;

// The player's row of loot boxes, which open over wall-clock time. It grants nothing: the listener of
// EventOnLootBoxOpenReward pays the items. Every change of state is saved.
class LootBoxController final : public Engine::Behaviour {
public:
    using OnLootBoxUpdate = Engine::Event<const FLootBoxStore&>;
    // The box, how many of it were opened, and the items drawn.
    using OnLootBoxReward = Engine::Event<const FLootBox&, int, const std::vector<Item>&>;

    std::string SaveFileKey = "LootBoxesKey";
    OnLootBoxUpdate EventOnInitDone;
    OnLootBoxUpdate EventOnUpdate;
    OnLootBoxReward EventOnLootBoxOpenReward;
    std::shared_ptr<const LootBoxConfigSO> Data;
    // None until InitPlayerBoxes.
    std::optional<FLootBoxStore> PlayerBoxes;
    Engine::Ref<Gacha> GACHA;

    void BeginPlay();
    // Loads the slots and fits them to the configured layout, keeping every box the player has won.
    void InitPlayerBoxes();
    // The tick follows the opening boxes once a second of game time.
    void ToggleTickCoroutine(bool bNewTickFlag);

    // The slot's next step, by its state; Amount is the seconds of a speed-up.
    void BoxAction(int SlotNum, int Amount);
    // Null for an empty slot, and with an error log for a slot that does not exist.
    FLootBox* GetMyBox(int SlotNum);
    void SetIdle(int SlotNum);
    void StartOpen(int SlotNum);
    void SpeedUp(int SlotNum, int Amount);
    // Only a box that is ready opens.
    void OpenSlot(int SlotNum);
    void OpenBox(const FLootBox& BoxToOpen, int Amount);
    void UpdateBoxTimer(FLootBox& Box);
    void UpdateEvent();

    // The slot the new box went to, or -1.
    int AddBox(const std::string& NewBoxUID);
    void RemoveBoxFromSlot(int SlotNum);
    int FreeSlotIndex() const;
    int FreeSlotsAmount() const;
    int OpeningBoxAmount(bool bExceptSupply) const;
    bool OpeningLimitReached() const;

    void Save() const;
    std::optional<FLootBoxStore> Load() const;

private:
    int SlotCount() const;
    FLootBoxSlot* FindSlot(int SlotNum);
    void CreateStore();
    void ReconcileStore(FLootBoxStore Saved);
    void ReconcileSlot(FLootBoxSlot& Slot, const FLootBoxSlot& Layout) const;
    Engine::Routine Tick();

    Engine::RoutineHandle TickCoroutineHandle;
};

}  // namespace Larkspur
