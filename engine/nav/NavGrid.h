#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

// A column and a row.
using FCell = glm::ivec2;

// Square cells over a rectangle of the x/y plane, all walkable until they are blocked.
class NavGrid {
public:
    // The cells start at Min and cover at least the rectangle up to Max.
    NavGrid(Vec2 Min, Vec2 Max, float CellSize);

    // Blocks every cell that the rectangle overlaps.
    void Block(Vec2 Min, Vec2 Max);

    int GetColumns() const { return m_Size.x; }
    int GetRows() const { return m_Size.y; }
    // False outside the grid.
    bool IsWalkable(FCell Cell) const {
        return Cell.x >= 0 && Cell.y >= 0 && Cell.x < m_Size.x && Cell.y < m_Size.y && !m_Blocked[IndexOf(Cell)];
    }
    int IndexOf(FCell Cell) const { return Cell.y * m_Size.x + Cell.x; }
    // A point outside the grid gives the nearest cell of its edge.
    FCell CellAt(Vec2 Point) const;
    Vec2 CenterOf(FCell Cell) const { return m_Min + (Vec2(Cell) + 0.5f) * m_CellSize; }

    // Point itself when it is walkable, else the closest point of a walkable cell; none when all are blocked.
    // A point outside the grid is first brought to its edge.
    std::optional<Vec2> GetNearestPoint(Vec2 Point) const;
    // Whether the segment crosses only walkable cells.
    bool IsLineClear(Vec2 From, Vec2 To) const;

private:
    bool Contains(Vec2 Point) const;
    Vec2 ClosestPointOf(FCell Cell, Vec2 Point) const;
    std::optional<Vec2> SearchAround(FCell Center, Vec2 Point) const;

    Vec2 m_Min;
    float m_CellSize;
    FCell m_Size;
    std::vector<std::uint8_t> m_Blocked;
    bool m_bAnyBlocked = false;
};

}  // namespace Engine
