/*
 * Divides a rectangle into square cells and answers where a point's cell is, where the nearest
 * walkable point lies and whether a segment keeps to walkable cells. Points become cells by
 * flooring their offset from m_Min in cell sizes. GetNearestPoint goes on to SearchAround only
 * when the point's own cell is blocked.
 */
#include "engine/nav/NavGrid.h"

#include <cassert>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

// How far from a cell's centre, in cells, a point may lie and still be safely inside it after rounding.
constexpr float CellReach = 0.499f;
constexpr float Infinity = std::numeric_limits<float>::infinity();

FCell CeilToCell(Vec2 V) {
    return {CeilToInt(V.x), CeilToInt(V.y)};
}

FCell FloorToCell(Vec2 V) {
    return {FloorToInt(V.x), FloorToInt(V.y)};
}

}  // namespace

// Sizes round up, with at least one cell each way: a width of 10 with cells of 3 gives 4 columns,
// reaching 12.
NavGrid::NavGrid(Vec2 Min, Vec2 Max, float CellSize)
    : m_Min(Min), m_CellSize(CellSize), m_Size(glm::max(CeilToCell((Max - Min) / CellSize), 1)) {
    assert(CellSize > 0);
    m_Blocked.resize(static_cast<std::size_t>(m_Size.x) * m_Size.y);
}

void NavGrid::Block(Vec2 Min, Vec2 Max) {
    // End is exclusive, so a rectangle that ends on a border leaves the next cell free: with cells
    // of 1 from 0, the span 1.2 to 3 blocks columns 1 and 2. Parts outside the grid are cut off.
    const FCell First = glm::max(FloorToCell((Min - m_Min) / m_CellSize), 0);
    const FCell End = glm::min(CeilToCell((Max - m_Min) / m_CellSize), m_Size);
    for (int Row = First.y; Row < End.y; ++Row) {
        for (int Column = First.x; Column < End.x; ++Column) {
            m_Blocked[IndexOf({Column, Row})] = true;
            m_bAnyBlocked = true;
        }
    }
}

FCell NavGrid::CellAt(Vec2 Point) const {
    // The clamp also takes in points on the upper edges, which Contains accepts but whose floor is
    // one cell too far.
    return glm::clamp(FloorToCell((Point - m_Min) / m_CellSize), FCell(0), m_Size - 1);
}

std::optional<Vec2> NavGrid::GetNearestPoint(Vec2 Point) const {
    const FCell Cell = CellAt(Point);
    const Vec2 Inside = Contains(Point) ? Point : ClosestPointOf(Cell, Point);
    return IsWalkable(Cell) ? Inside : SearchAround(Cell, Inside);
}

bool NavGrid::IsLineClear(Vec2 From, Vec2 To) const {
    if (!Contains(From) || !Contains(To)) {
        return false;
    }
    if (!m_bAnyBlocked) {
        return true;
    }
    FCell Cell = CellAt(From);
    const FCell Last = CellAt(To);
    const FCell Step = glm::sign(Last - Cell);
    // Per axis, as shares of the segment: the width of a cell, and where the next cell border is crossed.
    Vec2 Stride(0);
    // An axis that never changes cell keeps an infinite crossing, and its span is never divided
    // by.
    Vec2 Crossing(Infinity);
    for (const int Axis : {0, 1}) {
        if (Step[Axis] != 0) {
            const float Span = std::abs(To[Axis] - From[Axis]);
            Stride[Axis] = m_CellSize / Span;
            // With cells of 1 from 0, going from x = 0.25 to 2.25 gives a span of 2 and a stride
            // of 0.5; the border at 1 is crossed at 0.25 + 0.25 / 2 = 0.375.
            Crossing[Axis] = Stride[Axis] / 2 + Step[Axis] * (CenterOf(Cell)[Axis] - From[Axis]) / Span;
        }
    }
    while (Cell != Last && IsWalkable(Cell)) {
        // An axis that has reached its last cell steps no more, so rounding in the crossings
        // cannot carry the walk past Last. On a tie the row changes first.
        const int Axis = Cell.y == Last.y || (Cell.x != Last.x && Crossing.x < Crossing.y) ? 0 : 1;
        Cell[Axis] += Step[Axis];
        Crossing[Axis] += Stride[Axis];
    }
    return IsWalkable(Cell);
}

bool NavGrid::Contains(Vec2 Point) const {
    const Vec2 Max = m_Min + Vec2(m_Size) * m_CellSize;
    return Point.x >= m_Min.x && Point.y >= m_Min.y && Point.x <= Max.x && Point.y <= Max.y;
}

Vec2 NavGrid::ClosestPointOf(FCell Cell, Vec2 Point) const {
    const Vec2 Center = CenterOf(Cell);
    return glm::clamp(Point, Center - CellReach * m_CellSize, Center + CellReach * m_CellSize);
}

// Looks at ever larger square rings of cells, until a ring is too far out to hold anything closer.
std::optional<Vec2> NavGrid::SearchAround(FCell Center, Vec2 Point) const {
    std::optional<Vec2> Best;
    float BestDistance = Infinity;
    const auto Consider = [&](FCell Cell) {
        if (!IsWalkable(Cell)) {
            return;
        }
        const Vec2 Candidate = ClosestPointOf(Cell, Point);
        if (const float Distance = glm::distance(Candidate, Point); Distance < BestDistance) {
            Best = Candidate;
            BestDistance = Distance;
        }
    };
    // Point lies in the centre cell, so a ring's cells are at least Ring - 1 cells away. With
    // cells of 1 and a best of 1.4, ring 2 is still searched, ring 3 not.
    for (int Ring = 1; Ring < glm::max(m_Size.x, m_Size.y) && (Ring - 1) * m_CellSize < BestDistance; ++Ring) {
        // Each of the four sides leaves out its end corner, which the next side begins with, so no
        // cell comes twice: ring 1 gives 2 * 4 = 8 cells.
        for (int Along = -Ring; Along < Ring; ++Along) {
            Consider(Center + FCell(Along, -Ring));
            Consider(Center + FCell(Ring, Along));
            Consider(Center + FCell(-Along, Ring));
            Consider(Center + FCell(-Ring, -Along));
        }
    }
    return Best;
}

}  // namespace Engine
