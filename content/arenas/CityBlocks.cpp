/*
 * Lays out city blocks from constant tables. A block kind picks a list of rows, and each row
 * unrolls into evenly spaced props that hang under one group object. The group carries the block's
 * place and turn, so the tables are all written around a centre of {0, 0}. Traffic is no part of
 * the tables: it is one moving barrel on a closed square around the block.
 */
#include "content/arenas/CityBlocks.h"

#include "content/props/Props.h"
#include "engine/core/Transform.h"

#include <span>

using namespace Engine;

namespace Gorvane::Content {
namespace {

using enum EProp;

// The first prop stands at First and each next one is Spacing further on. Park's melons start at x
// = -6 and step by 1.6, so the sixth stands at x = 2.
struct FRow {
    EProp Kind;
    Vec2 First;
    int Count = 1;
    Vec2 Spacing{0};
};

// Every block has a row of one-touch props at the kerb, so that a small hero finds food wherever it starts.
constexpr FRow Park[] = {
    {Melon, {-6, -6}, 6, {1.6f, 0}},
    {Bush, {6, -4}, 4, {0, 2}},
    {Tree, {-5, 5}, 3, {4, 0}},
    {Bench, {-3, 0}, 2, {4, 0}},
};
constexpr FRow Homes[] = {
    {Cone, {-6, -6}, 5, {1.6f, 0}},
    {Bush, {-6, -3}, 3, {2, 0}},
    {House, {-4, 4}, 2, {8, 0}},
    {Car, {4.5f, -4}},
    {Tree, {2, -1}},
};
constexpr FRow Market[] = {
    {Melon, {-6, -6}, 7, {1.6f, 0}},
    {Crate, {-5, -2}, 5, {2, 0}},
    {Barrel, {6, -4}, 3, {0, 2}},
    {Kiosk, {-4, 4.5f}, 2, {6, 0}},
};
constexpr FRow Depot[] = {
    {Cone, {-6, -6}, 5, {0, 1.6f}},
    {Crate, {-2, -6}, 4, {2, 0}},
    {Barrel, {-2, -2}, 4, {2, 0}},
    {Car, {-4, 5}, 3, {4.5f, 0}},
};
constexpr FRow Offices[] = {
    {Cone, {-6, -6}, 6, {1.6f, 0}},
    {Bench, {-4, -2}, 3, {4, 0}},
    {Tower, {-4, 4}, 2, {8, 0}},
    {Crate, {5.5f, -6}},
};
// In the order of EBlock.
constexpr std::span<const FRow> Blocks[] = {Park, Homes, Market, Depot, Offices};

// Props end 7 units from the centre at the latest; a barrel 1.2 wide on this lane reaches in to
// 7.4 and so clears them.
constexpr float TrafficLane = 8;
constexpr float TrafficLapSeconds = 24;

}  // namespace

void BuildCityBlock(EBlock Kind, Vec2 Center, int QuarterTurns, Transform& Parent) {
    Transform& Group = Object::Create("Block", &Parent).GetTransform();
    Group.SetPosition({Center, 0});
    Group.SetLocalEulerAngles({0, 0, 90.f * QuarterTurns});
    // The enum's value is the index, so a new EBlock needs its row list at the same position in
    // Blocks.
    for (const FRow& Row : Blocks[static_cast<int>(Kind)]) {
        for (int Index = 0; Index < Row.Count; ++Index) {
            PlaceProp(Row.Kind, Row.First + Row.Spacing * static_cast<float>(Index), 0, &Group);
        }
    }
}

void AddTraffic(Vec2 BlockCenter, Transform& Parent) {
    // The first point is not repeated at the end, because PlaceMovingProp appends it to close the
    // lap.
    constexpr Vec2 Lap[] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    std::vector<Vec3> Circuit;
    for (const Vec2 Corner : Lap) {
        Circuit.emplace_back(BlockCenter + Corner * TrafficLane, 0);
    }
    PlaceMovingProp(Barrel, std::move(Circuit), TrafficLapSeconds, &Parent);
}

}  // namespace Gorvane::Content
