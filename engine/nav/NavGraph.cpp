#include "engine/nav/NavGraph.h"

namespace Engine {

Vec3 NavGraph::GetNearest(const Vec3& Position) {
    const std::optional<Vec2> Nearest = s_Active ? s_Active->m_Grid.GetNearestPoint(Position) : std::nullopt;
    return Nearest ? Vec3(*Nearest, 0) : Position;
}

void NavGraph::OnEnable() {
    s_Active = this;
}

void NavGraph::OnDisable() {
    if (s_Active == this) {
        s_Active = nullptr;
    }
}

}  // namespace Engine
