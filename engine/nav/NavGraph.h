#pragma once

#include "engine/core/Behaviour.h"
#include "engine/nav/NavGrid.h"
#include "engine/nav/PathFinder.h"

namespace Engine {

// The scene's navigation graph: Holder.AddComponent<NavGraph>(NavGrid(Min, Max, CellSize)).
class NavGraph final : public Behaviour {
public:
    explicit NavGraph(NavGrid Grid) : m_Grid(std::move(Grid)), m_Finder(m_Grid) {}

    // The graph enabled last, or null.
    static NavGraph* Active() { return s_Active; }
    // The nearest walkable point of the active graph, at z = 0; Position itself when the scene has no graph.
    static Vec3 GetNearest(const Vec3& Position);
    // The same, but always the centre of a cell.
    static Vec3 GetNearestNode(const Vec3& Position);

    NavGrid& GetGrid() { return m_Grid; }
    PathFinder& GetPathFinder() { return m_Finder; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline Ref<NavGraph> s_Active;

    NavGrid m_Grid;
    PathFinder m_Finder;
};

}  // namespace Engine
