#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <memory>
#include <vector>

namespace Engine {

struct Mesh {
    std::vector<Vec3> Vertices;
    std::vector<Color> Colors;
    std::vector<Vec2> UV;
    // Three vertex indices for each triangle.
    std::vector<int> Triangles;
};

// Holds the mesh that its object's MeshRenderer shows.
class MeshFilter final : public Component {
public:
    std::shared_ptr<const Mesh> SharedMesh;
};

}  // namespace Engine
