#pragma once

#include "engine/core/Ref.h"
#include "engine/draw/CanvasDrawer.h"
#include "engine/draw/ShapeCandidates.h"
#include "engine/draw/ShapeDrawer.h"

#include <vector>

namespace Engine {

class Object;
class ParticleSystem;
class Renderer;

// Draws what the camera sees of the world: floors first, then shapes and particles from the farthest to the nearest
// by the eye's distance to their ground, then the labels that float in the world (interface rectangles outside any
// canvas) over them.
class WorldDrawer {
public:
    void Draw(const Camera& Eye, DrawListBuilder& Out);

private:
    // Drawn from the farthest to the nearest, and among equals from the bottom up.
    struct FItem {
        float Depth = 0;
        float Height = 0;
        const Renderer* Shape = nullptr;
        const ParticleSystem* Effect = nullptr;
        glm::mat4 ToWorld{1};
    };
    struct FLabel {
        float Depth = 0;
        const Object* Root = nullptr;
    };

    void RefreshCandidates();
    void DrawFloatingLabel(const Object& Root, float Depth, DrawListBuilder& Out);
    void Collect();
    void CollectShape(const ShapeCandidates::FCandidate& Candidate);
    void CollectEffect(const ParticleSystem& Effect);
    // False for what lies off screen or behind the camera; Radius is in world units.
    bool IsInView(const Vec3& World, float Radius, float& Depth) const;
    // The eye's distance to the ground under a point.
    float GetGroundDepth(const Vec3& World) const;
    static bool IsFloatingLabel(const Object& Each);

    FCameraProjection m_Projection;
    ShapeDrawer m_Shapes;
    CanvasDrawer m_Labels;
    // What may show, as it was when last listed.
    ShapeCandidates m_Candidates;
    std::vector<Ref<ParticleSystem>> m_Effects;
    std::vector<Ref<Object>> m_LabelRoots;
    std::size_t m_SeenCount = 0;
    const Object* m_SeenLast = nullptr;
    int m_FramesSinceScan = 0;
    std::vector<FItem> m_Items;
    std::vector<FLabel> m_FloatingLabels;
};

}  // namespace Engine
