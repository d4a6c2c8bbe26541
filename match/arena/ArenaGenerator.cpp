/*
 * Dresses the floor, then walks a cursor over the area column by column and drops a prop at each
 * stop. The columns alternate between two starting heights, which gives the stagger. Props are
 * placed around the parent's origin, so the grid is centred on it.
 */
#include "match/arena/ArenaGenerator.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "foundation/util/ExtensionMethods.h"
#include "match/arena/Breakable.h"
#include "match/arena/LifeTimer.h"
#include "match/modes/GameMode.h"

using namespace Engine;
using Larkspur::ExtensionMethods;

namespace Gorvane {
namespace {

constexpr float PlaneModelSize = 10;
// In plane scale: the floor reaches this much beyond the grid.
constexpr float PlaneBorder = 0.2f;
constexpr int PropHP = 1;

}  // namespace

void ArenaGenerator::Generate() {
    DressFloor();
    // Written as a negation so that a NaN step is refused too. The floor has been dressed by then
    // either way.
    if (!(Step > 0) || !BreakablePrefab) {
        Log::Error("The arena generator needs a prop template and a step above zero.", &GetObject());
        return;
    }
    const GameMode* Mode = GameMode::Find();
    Transform* Parent = Mode ? Mode->GetBreakablesParent() : nullptr;
    const Vec2 Area(Size);
    // A 40 by 40 area with step 5 gives 7 columns, at x = -15 to 15, and 7 rows. Bottom is -17.5:
    // even columns hold 6 props from y = -12.5 to 12.5, odd ones 7 props from -15 to 15.
    const int Columns = FloorToInt(Area.x / Step - 1);
    const int Rows = FloorToInt(Area.y / Step - 1);
    const float Bottom = Step / 2 - Area.y / 2;

    CurrentPos = {Step - Area.x / 2, Bottom};
    for (int Column = 0; Column < Columns; ++Column) {
        // Odd columns are shifted by half a step; in the others the first row would lie too near the edge.
        const bool bShifted = Column % 2 == 1;
        CurrentPos.y += bShifted ? Step / 2 : Step;
        for (int Row = bShifted ? 0 : 1; Row < Rows; ++Row) {
            PlaceProp(Parent);
            CurrentPos.y += Step;
        }
        // Drops the height gathered in this column; the next one adds its own first offset to
        // Bottom.
        CurrentPos = {CurrentPos.x + Step, Bottom};
    }
}

void ArenaGenerator::DressFloor() const {
    const Vec2 Tiles = Vec2(Size) / PlaneModelSize;
    // A width of 40 gives scale 4.2, or 42 units: one unit over on each side.
    Plane->SetLocalScale({Tiles.x + PlaneBorder, 1, Tiles.y + PlaneBorder});
    Renderer* Floor = Plane->GetComponent<Renderer>();
    if (!Floor) {
        return;
    }
    // The tiling and colours go into a copy, so that other users of the shared material keep
    // theirs.
    const MaterialPtr Look = Material::Copy(Floor->GetSharedMaterial());
    // Pair 1 stands for colours 2 and 3.
    const int Pair = Random::Range(0, static_cast<int>(Colors.size() / 2));
    Look->SetVector("Tiling", {Tiles, 0, 0});
    Look->SetColor("Color_1", ExtensionMethods::GetSafe(Colors, 2 * Pair));
    Look->SetColor("Color_2", ExtensionMethods::GetSafe(Colors, 2 * Pair + 1));
    Floor->SetMaterial(Look);
}

void ArenaGenerator::PlaceProp(Transform* Parent) const {
    const Object& Prop = Object::Instantiate(BreakablePrefab, Parent);
    Prop.GetTransform().SetLocalPosition({CurrentPos, 0});
    // CanBeBroken compares this value with twice the bot's power, so a power of 1 is already
    // enough.
    Prop.GetComponent<Breakable>()->LifeTimer->InitialHP = PropHP;
}

}  // namespace Gorvane
