/*
 * Checks the grid's nearest walkable point and the routes found over it, first on small maps drawn
 * as text and then on random rubble. GridOf turns such a drawing into a grid, and FindPath fills a
 * list of corners and tells whether the goal was reached. The random part compares searches in
 * both directions and walks along every leg to see that it stays on walkable cells.
 */
#include "engine/nav/PathFinder.h"

#include "tests/support/VectorMatchers.h"

#include <gmock/gmock.h>

#include <random>
#include <string_view>

namespace Engine {
namespace {

// Unit cells from the origin, top row first; '#' is blocked.
NavGrid GridOf(const std::vector<std::string_view>& Rows) {
    NavGrid Grid(Vec2(0), Vec2(Rows[0].size(), Rows.size()), 1);
    for (std::size_t Row = 0; Row < Rows.size(); ++Row) {
        for (std::size_t Column = 0; Column < Rows[Row].size(); ++Column) {
            if (Rows[Row][Column] == '#') {
                // The y axis points up while the rows are listed downwards, so the row is flipped:
                // of three rows, row 0 gets y 2 and row 2 gets y 0.
                const Vec2 Corner(Column, Rows.size() - 1 - Row);
                Grid.Block(Corner, Corner + 1.f);
            }
        }
    }
    return Grid;
}

TEST(NavGrid, NearestPointIsTheClosestWalkableOne) {
    NavGrid Grid({-10, -10}, {10, 10}, 2);
    Grid.Block({-4, -4}, {4, 4});
    struct FCase {
        Vec2 Point, Nearest;
    };
    // The last two points lie inside the block. From (3, 0.5) the side at x 4 is 1 away; from
    // (0.5, -0.9) the side at y -4 is 3.1 away and x 4 is 3.5, so the lower side wins.
    for (const FCase& Case :
         {FCase{{5.3f, -7.1f}, {5.3f, -7.1f}}, FCase{{500, 1}, {10, 1}}, FCase{{-1e30f, -1e30f}, {-10, -10}},
          FCase{{3, 0.5f}, {4, 0.5f}}, FCase{{0.5f, -0.9f}, {0.5f, -4}}}) {
        SCOPED_TRACE(Case.Point.x);
        const Vec2 Found = Grid.GetNearestPoint(Case.Point).value();
        // The small tolerance leaves room for a point just inside the walkable cell, since a point
        // on a border could be counted to the blocked side.
        EXPECT_LT(glm::distance(Found, Case.Nearest), 0.01f);
        EXPECT_TRUE(Grid.IsWalkable(Grid.CellAt(Found)));
    }

    // The area reaches far beyond the grid and must be cut to it. With no walkable cell left there
    // is no nearest point.
    Grid.Block({-99, -99}, {99, 99});
    EXPECT_FALSE(Grid.GetNearestPoint({0, 0}));
}

TEST(PathFinder, FindsTheCornersOfTheShortestWay) {
    struct FCase {
        const char* Name;
        std::vector<std::string_view> Rows;
        Vec2 To;
        bool bReached;
        std::vector<Vec2> Path;
    };
    const FCase Cases[] = {
        {"open ground", {"....", "...."}, {3.2f, 1.7f}, true, {{3.2f, 1.7f}}},
        {"round a wall", {"...", ".#.", ".#."}, {2.5f, 0.5f}, true, {{0.5f, 2.5f}, {2.5f, 2.5f}, {2.5f, 0.5f}}},
        {"the nearer gap",
         {"...", ".#.", "...", ".#."},
         {2.5f, 0.5f},
         true,
         {{0.5f, 1.5f}, {2.5f, 1.5f}, {2.5f, 0.5f}}},
        {"no squeezing between corners", {"#.", ".#"}, {1.5f, 1.5f}, false, {{0.5f, 0.5f}}},
        {"walled off", {"...#.", "...#."}, {4.5f, 1.5f}, false, {{2.5f, 1.5f}}},
        {"nowhere to stand", {"##"}, {1.5f, 0.5f}, false, {}},
    };
    for (const FCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const NavGrid Grid = GridOf(Case.Rows);
        // The list starts with a stale point, so a search that only appended, or left the list
        // alone on failure, would be caught.
        std::vector<Vec2> Path{{9, 9}};
        EXPECT_EQ(PathFinder(Grid).FindPath({0.5f, 0.5f}, Case.To, Path), Case.bReached);
        EXPECT_EQ(Path, Case.Path);
    }
}

TEST(PathFinder, RepeatedSearchesOverRubbleNeverCrossABlockedCell) {
    std::mt19937 Generator(7);
    std::uniform_real_distribution<float> Coordinate(-10, 10);
    const auto AnyPoint = [&] { return Vec2{Coordinate(Generator), Coordinate(Generator)}; };
    NavGrid Grid(Vec2(-10), Vec2(10), 0.5f);
    for (int Rock = 0; Rock < 60; ++Rock) {
        const Vec2 Corner = AnyPoint();
        Grid.Block(Corner, Corner + 0.7f);
    }

    // One finder serves all trips, so anything a search leaves behind would upset a later one.
    PathFinder Finder(Grid);
    std::vector<Vec2> Path;
    for (int Trip = 0; Trip < 100; ++Trip) {
        Vec2 From = Grid.GetNearestPoint(AnyPoint()).value();
        const Vec2 To = Grid.GetNearestPoint(AnyPoint()).value();
        // The route back is searched first and its corners are overwritten; only its success is
        // kept, as both directions must agree.
        const bool bReachedBack = Finder.FindPath(To, From, Path);
        ASSERT_EQ(Finder.FindPath(From, To, Path), bReachedBack);
        ASSERT_EQ(Path.back() == To, bReachedBack);
        for (const Vec2 Corner : Path) {
            // Samples each leg about a hundred times. The list leaves out the start, so the first
            // leg begins at From, which then moves on to each corner.
            for (float Share = 0.003f; Share < 1; Share += 0.01f) {
                ASSERT_TRUE(Grid.IsWalkable(Grid.CellAt(glm::mix(From, Corner, Share)))) << "trip " << Trip;
            }
            From = Corner;
        }
    }
}

}  // namespace
}  // namespace Engine
