/*
 * Moves each slot's box through NEW, IDLE, OPENING and READY_TO_OPEN, after which a won box leaves
 * and a supply box opens again. BeginPlay must come first, since it fills both the gacha and the
 * slots; the tick is switched on separately. Progress is worked out from TimeLabel and the clock
 * rather than counted, so time away from the game counts too. Changes go through UpdateEvent,
 * which tells the listeners and then saves.
 */
#include "meta/lootbox/LootBoxController.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "foundation/persistence/Persistence.h"
#include "meta/gacha/Gacha.h"

#include <fmt/core.h>

#include <algorithm>

namespace Larkspur {

using namespace Engine;
using EState = FLootBox::EState;

void LootBoxController::BeginPlay() {
    GACHA->Init(Data->GACHAData);
    InitPlayerBoxes();
}

void LootBoxController::InitPlayerBoxes() {
    if (std::optional<FLootBoxStore> Saved = Load()) {
        ReconcileStore(std::move(*Saved));
    } else {
        CreateStore();
    }
    // The limit is taken from the config on every start, so a changed limit also reaches players
    // with a saved store.
    PlayerBoxes->SimultaneousOpeningBoxesCount = Data->StoreSettings.SimultaneousOpeningBoxesCount;
    EventOnInitDone.Raise(*PlayerBoxes);

    for (int SlotNum = 0; SlotNum < SlotCount(); ++SlotNum) {
        const FLootBoxSlot& Slot = PlayerBoxes->Slots[SlotNum];
        // Supply boxes wait for no player action. One that is already opening or ready is left
        // alone, as StartOpen would reset its progress.
        if (HoldsSupply(Slot) && (Slot->State == EState::NONE || Slot->State == EState::IDLE)) {
            StartOpen(SlotNum);
        }
    }
    // StartOpen saves only when a box starts; this call keeps the reconciled slots when none does.
    Save();
}

// A new player's supply boxes start ready to open.
void LootBoxController::CreateStore() {
    Log::Warning("Init new Loot boxes store for player!");
    PlayerBoxes.emplace();
    for (const FLootBoxSlot& Layout : Data->StoreSettings.Slots) {
        // Only supply boxes are taken from the layout here; the other slots start empty.
        PlayerBoxes->Slots.push_back(HoldsSupply(Layout) ? Data->GetBox(Layout->UID) : std::nullopt);
    }
    for (int SlotNum = 0; SlotNum < SlotCount(); ++SlotNum) {
        if (FLootBox* Supply = GetMyBox(SlotNum)) {
            // SpeedUp ignores a box without a start time, so one is set first. Moving it back by
            // the whole duration, say 3600 seconds, makes the timer read 3600 of 3600 and the box
            // ready.
            Supply->TimeLabel = Clock::UtcNow();
            SpeedUp(SlotNum, Supply->OpenConditions.MaxAmount);
        }
    }
}

// When the layout has shrunk, the slots beyond it last for as long as they hold a box.
void LootBoxController::ReconcileStore(FLootBoxStore Saved) {
    const std::vector<FLootBoxSlot>& Layout = Data->StoreSettings.Slots;
    std::vector<FLootBoxSlot>& Slots = PlayerBoxes.emplace(std::move(Saved)).Slots;
    // A grown layout gets empty slots at the end, and a shrunk one loses none yet. It also ensures
    // that the erase below starts inside the vector.
    Slots.resize(std::max(Slots.size(), Layout.size()));
    for (std::size_t Index = 0; Index < Slots.size(); ++Index) {
        ReconcileSlot(Slots[Index], Index < Layout.size() ? Layout[Index] : std::nullopt);
    }
    // With 3 configured slots and 5 saved ones, an empty slot 3 is dropped and a box in slot 4
    // moves down to 3.
    Slots.erase(std::remove_if(Slots.begin() + std::ssize(Layout), Slots.end(), IsEmpty), Slots.end());
}

void LootBoxController::ReconcileSlot(FLootBoxSlot& Slot, const FLootBoxSlot& Layout) const {
    // This runs before the filling below, so a slot that loses its supply box can take the
    // layout's new one at once.
    if (HoldsSupply(Slot) && !HoldsSupply(Layout)) {
        Slot.reset();
    }
    const FLootBoxSlot Catalogued = IsEmpty(Layout) ? std::nullopt : Data->GetBox(Layout->UID);
    if (!Catalogued) {
        return;
    }
    if (IsEmpty(Slot)) {
        Slot = Catalogued;
    } else if (Slot->IsSupply()) {
        // The config decides the duration and the draws, but the seconds done belong to the
        // player. State and TimeLabel stay as they are, so a running opening continues against the
        // new duration.
        const int SecondsDone = Slot->OpenConditions.Amount;
        Slot->OpenConditions = Catalogued->OpenConditions;
        Slot->OpenConditions.Amount = SecondsDone;
        Slot->RewardAmount = Catalogued->RewardAmount;
    }
}

void LootBoxController::ToggleTickCoroutine(bool bNewTickFlag) {
    if (bNewTickFlag == TickCoroutineHandle.IsRunning()) {
        Log::Error(bNewTickFlag ? "Tick Coroutine is already running!"
                                : "Unable to stop coroutine: Tick Coroutine is not running!",
                   &GetObject());
    } else if (bNewTickFlag) {
        TickCoroutineHandle = StartRoutine(Tick());
    } else {
        TickCoroutineHandle.Stop();
    }
}

Routine LootBoxController::Tick() {
    for (;;) {
        for (int SlotNum = 0; SlotNum < SlotCount(); ++SlotNum) {
            // The box is looked up afresh for each slot, because UpdateBoxTimer can raise an event
            // whose listeners change the slots.
            if (FLootBox* Box = GetMyBox(SlotNum); Box && Box->State == EState::OPENING) {
                UpdateBoxTimer(*Box);
            }
        }
        co_await WaitForSeconds(1);
    }
}

void LootBoxController::BoxAction(int SlotNum, int Amount) {
    const FLootBox* Box = GetMyBox(SlotNum);
    // A missing or empty slot counts as NONE and does nothing. A won box needs one call to leave
    // NEW and another to start opening.
    switch (Box ? Box->State : EState::NONE) {
        case EState::NEW:
            return SetIdle(SlotNum);
        case EState::IDLE:
            return StartOpen(SlotNum);
        case EState::OPENING:
            return SpeedUp(SlotNum, Amount);
        case EState::READY_TO_OPEN:
            return OpenSlot(SlotNum);
        case EState::NONE:
            return;
    }
}

FLootBox* LootBoxController::GetMyBox(int SlotNum) {
    FLootBoxSlot* Slot = FindSlot(SlotNum);
    // The pointer holds only until the slot is reset or Slots changes size, so do not keep it
    // across an event.
    return Slot && !IsEmpty(*Slot) ? &**Slot : nullptr;
}

void LootBoxController::SetIdle(int SlotNum) {
    if (FLootBox* Box = GetMyBox(SlotNum)) {
        Box->State = EState::IDLE;
        UpdateEvent();
    }
}

void LootBoxController::StartOpen(int SlotNum) {
    FLootBoxSlot* Slot = FindSlot(SlotNum);
    if (!Slot) {
        return;
    }
    if (IsEmpty(*Slot)) {
        Log::Error(fmt::format("Unablet o fidn box in slot! {}", SlotNum), &GetObject());
        return;
    }
    FLootBox& Box = **Slot;
    // With a limit of 1, a second won box is refused while the first is opening, but a supply box
    // still starts.
    if (!Box.IsSupply() && OpeningLimitReached()) {
        Log::Error("Simultaneous opening boxes limit reached!", &GetObject());
        return;
    }
    Box.TimeLabel = Clock::UtcNow();
    Box.OpenConditions.Amount = 0;
    Box.State = EState::OPENING;
    UpdateEvent();
}

void LootBoxController::SpeedUp(int SlotNum, int Amount) {
    FLootBox* Box = GetMyBox(SlotNum);
    if (!Box || Box->TimeLabel.IsUnset()) {
        return;
    }
    // A negative amount would move the start forward and undo progress.
    if (Amount < 0) {
        Log::Error(fmt::format("Unable to speed up a loot box by {} seconds!", Amount), &GetObject());
        return;
    }
    // The start is moved because UpdateBoxTimer overwrites the seconds done. A box begun 100
    // seconds ago and sped up by 60 counts as begun 160 seconds ago.
    Box->TimeLabel = Box->TimeLabel.AddSeconds(-Amount);
    UpdateBoxTimer(*Box);
    UpdateEvent();
}

void LootBoxController::OpenSlot(int SlotNum) {
    FLootBox* Box = GetMyBox(SlotNum);
    if (!Box) {
        return;
    }
    if (Box->State != EState::READY_TO_OPEN) {
        Log::Error(fmt::format("The loot box in slot {} is not ready to open!", SlotNum), &GetObject());
        return;
    }
    // What the listener pays and the box being spent reach the disk together.
    const Prefs::Batch Together;
    // A copy, because listeners may empty or move the slot that Box points into. It is taken
    // before the state changes, so they still see READY_TO_OPEN.
    const FLootBox Opened = *Box;
    Box->State = EState::NONE;  // a listener must not find it ready a second time
    OpenBox(Opened, 1);
    if (Opened.IsSupply()) {
        StartOpen(SlotNum);
    } else {
        RemoveBoxFromSlot(SlotNum);
    }
}

void LootBoxController::OpenBox(const FLootBox& BoxToOpen, int Amount) {
    // The product is taken as a double because two ints multiplied can exceed the range of int.
    const int Draws = TruncateToInt(static_cast<double>(Amount) * BoxToOpen.RewardAmount);
    // An unknown gacha name gives no items, yet the event is still raised and the box is still
    // spent.
    const std::vector<Item> Reward = GACHA->OpenBox(BoxToOpen.GACHAuid, Draws).value_or(std::vector<Item>());
    EventOnLootBoxOpenReward.Raise(BoxToOpen, Amount, Reward);
}

void LootBoxController::UpdateBoxTimer(FLootBox& Box) {
    // Rounding to the nearest second can make a box ready up to half a second early.
    Box.OpenConditions.Amount = RoundToInt(static_cast<float>(Clock::UtcNow().SecondsSince(Box.TimeLabel)));
    if (Box.OpenConditions.Amount >= Box.OpenConditions.MaxAmount) {
        Box.State = EState::READY_TO_OPEN;
        // Ordinary progress is neither announced nor saved here, since it can be worked out again
        // from the saved TimeLabel. Box must not be used after this call, as listeners may have
        // removed it.
        UpdateEvent();
    }
}

void LootBoxController::UpdateEvent() {
    if (PlayerBoxes) {
        // Listeners run before the save, so what they change in the store is saved too.
        EventOnUpdate.Raise(*PlayerBoxes);
        Save();
    }
}

int LootBoxController::AddBox(const std::string& NewBoxUID) {
    FLootBoxSlot Box = Data->GetBox(NewBoxUID);
    if (!Box) {
        Log::Error("Unable to find loot box by UID: " + NewBoxUID, &GetObject());
        return -1;
    }
    const int SlotNum = FreeSlotIndex();
    // Before InitPlayerBoxes there are no slots and the index is -1, so this check also protects
    // the access to PlayerBoxes below.
    if (SlotNum < 0) {
        Log::Error("There is no free slot!", &GetObject());
        return -1;
    }
    Box->State = EState::NEW;
    PlayerBoxes->Slots[SlotNum] = std::move(Box);
    UpdateEvent();
    return SlotNum;
}

void LootBoxController::RemoveBoxFromSlot(int SlotNum) {
    if (FLootBoxSlot* Slot = FindSlot(SlotNum)) {
        Slot->reset();
        UpdateEvent();
    }
}

int LootBoxController::FreeSlotIndex() const {
    for (int SlotNum = 0; SlotNum < SlotCount(); ++SlotNum) {
        if (IsEmpty(PlayerBoxes->Slots[SlotNum])) {
            return SlotNum;
        }
    }
    return -1;
}

int LootBoxController::FreeSlotsAmount() const {
    return PlayerBoxes ? static_cast<int>(std::ranges::count_if(PlayerBoxes->Slots, IsEmpty)) : 0;
}

int LootBoxController::OpeningBoxAmount(bool bExceptSupply) const {
    const auto Counts = [bExceptSupply](const FLootBoxSlot& Slot) {
        return !IsEmpty(Slot) && Slot->State == EState::OPENING && !(bExceptSupply && Slot->IsSupply());
    };
    return PlayerBoxes ? static_cast<int>(std::ranges::count_if(PlayerBoxes->Slots, Counts)) : 0;
}

bool LootBoxController::OpeningLimitReached() const {
    // Without a store the limit counts as reached. With a limit of 2, two won boxes and a supply
    // box opening give a count of 2, and no further won box may start.
    return !PlayerBoxes || OpeningBoxAmount(true) >= PlayerBoxes->SimultaneousOpeningBoxesCount;
}

void LootBoxController::Save() const {
    if (PlayerBoxes) {
        Persistence::SaveEncrypted(SaveFileKey, *PlayerBoxes);
    }
}

std::optional<FLootBoxStore> LootBoxController::Load() const {
    return Persistence::FindEncrypted<FLootBoxStore>(SaveFileKey);
}

int LootBoxController::SlotCount() const {
    return PlayerBoxes ? static_cast<int>(PlayerBoxes->Slots.size()) : 0;
}

FLootBoxSlot* LootBoxController::FindSlot(int SlotNum) {
    if (SlotNum < 0 || SlotNum >= SlotCount()) {
        Log::Error("GetMyBox -> Bad Parameters!");
        return nullptr;
    }
    return &PlayerBoxes->Slots[SlotNum];
}

}  // namespace Larkspur
