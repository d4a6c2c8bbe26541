/*
 * Finds a way over the grid and reduces it to the corners worth walking to. FindPath moves both
 * ends onto walkable ground and tries the straight line; failing that, Search spreads out from the
 * start, TraceBack reads the turns from the steps stored in the nodes, and Straighten drops
 * needless ones. The nodes and the heap outlive a search, and m_Search tells which nodes belong to
 * the current one.
 */
#include "engine/nav/PathFinder.h"

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

namespace Engine {
namespace {

// The ratio 99 / 70 is about 1.4143, close to the square root of 2, and whole numbers add up
// without rounding.
constexpr int StraightCost = 70;
constexpr int DiagonalCost = 99;
// A node's Arrival is an index into this table, and TraceBack subtracts that step to go back.
constexpr std::array<FCell, 8> Steps{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};

// The cost of the way between two cells when nothing is blocked.
int Estimate(FCell From, FCell To) {
    const FCell Span = glm::abs(To - From);
    // A span of (5, 2) costs 70 * 5 + 29 * 2 = 408, the same as two diagonal steps and three
    // straight ones.
    return StraightCost * std::max(Span.x, Span.y) + (DiagonalCost - StraightCost) * std::min(Span.x, Span.y);
}

}  // namespace

bool PathFinder::FindPath(Vec2 From, Vec2 To, std::vector<Vec2>& Path) {
    Path.clear();
    const std::optional<Vec2> Start = m_Grid.GetNearestPoint(From);
    if (!Start) {
        return false;
    }
    // Start was found, so some cell is walkable and this search finds one too.
    const Vec2 Goal = *m_Grid.GetNearestPoint(To);
    if (m_Grid.IsLineClear(*Start, Goal)) {
        Path.push_back(Goal);
        return true;
    }
    const FCell StartCell = m_Grid.CellAt(*Start);
    const FCell GoalCell = m_Grid.CellAt(Goal);
    const FCell End = Search(StartCell, GoalCell);
    TraceBack(StartCell, End, Path);
    Path.push_back(End == GoalCell ? Goal : m_Grid.CenterOf(End));
    Straighten(*Start, Path);
    return End == GoalCell;
}

FCell PathFinder::Search(FCell Start, FCell Goal) {
    m_Nodes.resize(static_cast<std::size_t>(m_Grid.GetColumns()) * m_Grid.GetRows());
    m_Open.clear();
    // A new number makes every node of earlier searches out of date without clearing them.
    ++m_Search;
    Open(Start, 0, 0, Goal);
    FCell Nearest = Start;
    while (!m_Open.empty() && Nearest != Goal) {
        std::ranges::pop_heap(m_Open, std::greater(), &FOpen::Rank);
        const FCell Cell = m_Open.back().Cell;
        m_Open.pop_back();
        // A cell reopened at a lower cost leaves its older entry in the heap; that entry surfaces
        // later and is skipped here.
        if (std::exchange(m_Nodes[m_Grid.IndexOf(Cell)].bClosed, true)) {
            continue;
        }
        if (Estimate(Cell, Goal) < Estimate(Nearest, Goal)) {
            Nearest = Cell;
        }
        OpenNeighbours(Cell, Goal);
    }
    return Nearest;
}

void PathFinder::OpenNeighbours(FCell Cell, FCell Goal) {
    const int Cost = m_Nodes[m_Grid.IndexOf(Cell)].Cost;
    for (std::uint8_t Arrival = 0; Arrival < Steps.size(); ++Arrival) {
        const FCell Next = Cell + Steps[Arrival];
        if (!m_Grid.IsWalkable(Next)) {
            continue;
        }
        // A diagonal step needs both cells beside it walkable, or the way would cut a blocked
        // corner.
        if (Next.x == Cell.x || Next.y == Cell.y) {
            Open(Next, Cost + StraightCost, Arrival, Goal);
        } else if (m_Grid.IsWalkable({Next.x, Cell.y}) && m_Grid.IsWalkable({Cell.x, Next.y})) {
            Open(Next, Cost + DiagonalCost, Arrival, Goal);
        }
    }
}

void PathFinder::Open(FCell Cell, int Cost, std::uint8_t Arrival, FCell Goal) {
    FNode& Node = m_Nodes[m_Grid.IndexOf(Cell)];
    if (Node.Search == m_Search && Node.Cost <= Cost) {
        return;
    }
    Node = {.Search = m_Search, .Cost = Cost, .Arrival = Arrival};
    // Of equally promising cells the one nearest the goal goes first, which keeps the search narrow on open ground.
    const std::uint64_t Remaining = Estimate(Cell, Goal);
    // The total fills the upper half and the remainder breaks ties: totals of 280 with 70 and 140
    // remaining rank the 70 first.
    m_Open.push_back({((Cost + Remaining) << 32) | Remaining, Cell});
    std::ranges::push_heap(m_Open, std::greater(), &FOpen::Rank);
}

// Gives the cells between Start and End at which the way turns.
void PathFinder::TraceBack(FCell Start, FCell End, std::vector<Vec2>& Path) const {
    const auto ArrivalAt = [&](FCell Cell) { return m_Nodes[m_Grid.IndexOf(Cell)].Arrival; };
    for (FCell Cell = End; Cell != Start;) {
        const FCell Previous = Cell - Steps[ArrivalAt(Cell)];
        // Start has no step leading to it, so its Arrival must not be compared.
        if (Previous != Start && ArrivalAt(Previous) != ArrivalAt(Cell)) {
            Path.push_back(m_Grid.CenterOf(Previous));
        }
        Cell = Previous;
    }
    std::ranges::reverse(Path);
}

// Drops every corner that can be passed by in a straight line.
void PathFinder::Straighten(Vec2 From, std::vector<Vec2>& Path) const {
    std::size_t Kept = 0;
    for (std::size_t Index = 0; Index < Path.size(); ++Index) {
        if (Index + 1 == Path.size() || !m_Grid.IsLineClear(From, Path[Index + 1])) {
            // Kept never passes Index, so writing in place overwrites no corner still to be read.
            From = Path[Kept++] = Path[Index];
        }
    }
    Path.resize(Kept);
}

}  // namespace Engine
