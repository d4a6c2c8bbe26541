/*
 * Answers nearest-point queries through the one active graph, which enabling replaces and
 * disabling clears.
 */
#include "engine/nav/NavGraph.h"

namespace Engine {

Vec3 NavGraph::GetNearest(const Vec3& Position) {
    const std::optional<Vec2> Nearest = s_Active ? s_Active->m_Grid.GetNearestPoint(Position) : std::nullopt;
    return Nearest ? Vec3(*Nearest, 0) : Position;
}

Vec3 NavGraph::GetNearestNode(const Vec3& Position) {
    if (!s_Active) {
        return Position;
    }
    const NavGrid& Grid = s_Active->m_Grid;
    return {Grid.CenterOf(Grid.CellAt(GetNearest(Position))), 0};
}

void NavGraph::OnEnable() {
    s_Active = this;
}

void NavGraph::OnDisable() {
    // A graph enabled later may have taken over, and must stay active when this one goes.
    if (s_Active == this) {
        s_Active = nullptr;
    }
}

}  // namespace Engine
