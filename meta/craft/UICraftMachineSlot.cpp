/*
 * Spins a ring of cells and brings it to rest with the result in the window. Go starts a step for
 * every cell, and the end of each tween calls Step again, so the cells keep themselves moving
 * while Update only counts the time down. Once m_stop is set, each cell claims the place of its
 * last step in stopIndices. A cell whose next place is already claimed stays where it is, and the
 * one at place 0 lands and reports the stop.
 */
#include "meta/craft/UICraftMachineSlot.h"

#include "engine/tween/Tweens.h"
#include "foundation/audio/Audio.h"
#include "meta/craft/UICraftMachineItem.h"

#include <algorithm>

namespace Velmora {

using namespace Engine;
using Larkspur::Audio;
using Larkspur::Item;

namespace {

constexpr Vec3 PunchStrength{0.5f};
constexpr float PunchDuration = 0.25f;
constexpr float PunchDelay = 0.5f;

}  // namespace

void UICraftMachineSlot::Initialize(const std::vector<Item>& a_initItems) {
    m_subSlots.clear();
    // The division drops the remainder: with a size of 180, 5 items start at -360 and end at 360,
    // while 4 end at 180. The first step of Go brings them to their regular places.
    float Offset = -m_size * static_cast<float>(a_initItems.size() / 2);
    for (const Item& Each : a_initItems) {
        UICraftMachineItem& Cell =
            *Object::Instantiate(m_itemPrefab, &GetTransform()).GetComponent<UICraftMachineItem>();
        Cell.InitWith(Each);
        Place(Cell, Offset);
        m_subSlots.emplace_back(&Cell);
        Offset += m_size;
    }
}

void UICraftMachineSlot::Go(float a_moveTime, const Item& a_result, FStopCallback a_stopCallback) {
    Audio::Play("CraftSlotSpin");
    // Ends tweens of an earlier spin, whose completions would otherwise step the same cells a
    // second time.
    HaltCells();
    m_stopCallback = std::move(a_stopCallback);
    m_result = a_result;
    m_remainedMoveTime = a_moveTime;
    m_stop = false;
    stopIndices.clear();
    for (int Index = 0; Index < std::ssize(m_subSlots); ++Index) {
        Step(*m_subSlots[Index], Index);
    }
}

void UICraftMachineSlot::Stop() {
    stopIndices.clear();
    m_stop = true;
}

void UICraftMachineSlot::Update() {
    // True from the start and after each stop, so an idle reel counts nothing down.
    if (m_stop) {
        return;
    }
    m_remainedMoveTime -= Time::UnscaledDeltaTime();
    if (m_remainedMoveTime <= 0) {
        Stop();
    }
}

void UICraftMachineSlot::OnDisable() {
    HaltCells();
}

void UICraftMachineSlot::Step(UICraftMachineItem& Cell, int Index) {
    const int Next = (Index + 1) % static_cast<int>(m_subSlots.size());
    // With 3 cells, the last round claims 1, 2 and 0. When those moves end, every next place is
    // taken, so all the cells rest.
    if (std::ranges::find(stopIndices, Next) != stopIndices.end()) {
        if (Index == 0) {
            Land(Cell);
        }
        return;
    }
    if (Next == 0) {
        // The cell leaves the far end and re-enters one size before the window, so its move is as
        // long as the others and the cells stay in step.
        Place(Cell, m_size);
        if (m_stop) {
            // The cell that wraps during the last round is the one that ends in the window, so it
            // takes the result's icon while still outside.
            Cell.RefreshSprite(m_result.UID, m_result.Type);
        }
    }
    if (m_stop) {
        // Claimed before the move starts, so the check above finds it when the cells finish this
        // step.
        stopIndices.push_back(Next);
    }
    MoveTo(Cell, Next);
}

void UICraftMachineSlot::MoveTo(UICraftMachineItem& Cell, int Index) {
    const auto Move = m_makeHorizontal ? Tweens::LocalMoveX : Tweens::LocalMoveY;
    Move(Cell.GetTransform(), -m_size * static_cast<float>(Index), m_moveDuration)
        .SetEase(EEase::Linear)
        .SetClock(EClock::Unscaled)
        .OnComplete([this, &Cell, Index] { Step(Cell, Index); });
}

void UICraftMachineSlot::Place(UICraftMachineItem& Cell, float Offset) const {
    Cell.GetTransform().SetLocalPosition(m_makeHorizontal ? Vec3(Offset, 0, 0) : Vec3(0, Offset, 0));
}

void UICraftMachineSlot::Land(UICraftMachineItem& Cell) {
    Tweens::PunchScale(Cell.GetTransform(), PunchStrength, PunchDuration, 1, 1)
        .SetDelay(PunchDelay)
        .SetClock(EClock::Unscaled);
    // Sound and callback come at once, while the punch waits for its delay.
    Audio::Play("CraftSlotStop");
    if (m_stopCallback) {
        m_stopCallback(*this);
    }
}

void UICraftMachineSlot::HaltCells() {
    for (const UICraftMachineItem* Cell : m_subSlots) {
        if (Cell) {
            Tweens::Kill(&Cell->GetTransform());
            // A punch that was cut short would leave the cell swollen.
            Cell->GetTransform().SetLocalScale(Vec3(1));
        }
    }
}

}  // namespace Velmora
