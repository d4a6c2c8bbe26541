#pragma once

#include "engine/nav/NavGrid.h"

#include <cstdint>
#include <vector>

namespace Engine {

// A* over a grid, in eight directions and without cutting corners. Its buffers are reused from search to search.
class PathFinder {
public:
    explicit PathFinder(const NavGrid& Grid) : m_Grid(Grid) {}

    // Fills Path with the corners to pass after From, the last being To; both ends are first moved onto walkable
    // ground. When To cannot be reached the result is false and the path ends as near to it as the grid allows.
    bool FindPath(Vec2 From, Vec2 To, std::vector<Vec2>& Path);

private:
    struct FNode {
        std::uint32_t Search = 0;  // the other fields hold for this search only
        int Cost = 0;
        std::uint8_t Arrival = 0;  // the step that led here
        bool bClosed = false;
    };
    struct FOpen {
        std::uint64_t Rank;
        FCell Cell;
    };

    // The goal, or the reachable cell nearest to it.
    FCell Search(FCell Start, FCell Goal);
    void OpenNeighbours(FCell Cell, FCell Goal);
    void Open(FCell Cell, int Cost, std::uint8_t Arrival, FCell Goal);
    void TraceBack(FCell Start, FCell End, std::vector<Vec2>& Path) const;
    void Straighten(Vec2 From, std::vector<Vec2>& Path) const;

    const NavGrid& m_Grid;
    std::vector<FNode> m_Nodes;
    std::vector<FOpen> m_Open;
    std::uint32_t m_Search = 0;
};

}  // namespace Engine
