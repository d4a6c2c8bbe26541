#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Template.h"
#include "foundation/items/Item.h"

#include <functional>
#include <vector>

namespace Velmora {

class UICraftMachineItem;

// One reel. Its cells step in lock-step, on real time, through the places 0, -m_size, -2 m_size and so on;
// place 0 is the window that shows the result.
class UICraftMachineSlot final : public Engine::Behaviour {
public:
    using FStopCallback = std::function<void(UICraftMachineSlot&)>;

    // Makes one cell for each item.
    void Initialize(const std::vector<Larkspur::Item>& a_initItems);
    // Spins for a_moveTime, and comes to rest on a_result one to two steps later.
    void Go(float a_moveTime, const Larkspur::Item& a_result, FStopCallback a_stopCallback);
    // Begins to stop now.
    void Stop();

    // Has a UICraftMachineItem on its root.
    Engine::Template m_itemPrefab;
    // The distance between cells.
    float m_size = 180;
    // Seconds for each step.
    float m_moveDuration = 1;
    bool m_makeHorizontal = false;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Step(UICraftMachineItem& Cell, int Index);
    void MoveTo(UICraftMachineItem& Cell, int Index);
    void Place(UICraftMachineItem& Cell, float Offset) const;
    void Land(UICraftMachineItem& Cell);
    void HaltCells();

    float m_remainedMoveTime = 0;
    std::vector<Engine::Ref<UICraftMachineItem>> m_subSlots;
    // The places that cells have claimed for their last step.
    std::vector<int> stopIndices;
    bool m_stop = true;
    Larkspur::Item m_result;
    FStopCallback m_stopCallback;
};

}  // namespace Velmora
