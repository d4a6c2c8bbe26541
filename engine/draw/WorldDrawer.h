#pragma once

#include "engine/core/Ref.h"
#include "engine/draw/CanvasDrawer.h"
#include "engine/draw/ShapeCandidates.h"
#include "engine/draw/ShapeDrawer.h"

#include <memory>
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
    // Drawn from the farthest to the nearest, and among equals from the bottom up. Small, as the sort moves them.
    struct FItem {
        float Depth = 0;
        float Height = 0;
        const Renderer* Shape = nullptr;
        const ParticleSystem* Effect = nullptr;
        // The shape's candidate's, which stays as it is through the frame's drawing.
        const glm::mat4* ToWorld = nullptr;
    };
    struct FLabel {
        float Depth = 0;
        const Object* Root = nullptr;
    };

    void RefreshCandidates();
    // Lists what may show of the objects in that range of the world's, after what is listed already or anew.
    void ListObjects(std::vector<std::unique_ptr<Object>>::const_iterator First,
                     std::vector<std::unique_ptr<Object>>::const_iterator Last, bool bAppended);
    void DrawFloatingLabel(const Object& Root, float Depth, DrawListBuilder& Out);
    void Collect();
    // The candidates that are floors or in view, by their order, of the cells that may be in view and the loose.
    void ListShown();
    void ListInView(const std::vector<ShapeCandidates::FCandidate*>& Members);
    void CollectShape(const ShapeCandidates::FCandidate& Candidate);
    void CollectEffect(const ParticleSystem& Effect);
    // False for what lies off screen or behind the camera; Radius is in world units.
    bool IsInView(const Vec3& World, float Radius, float& Depth) const;
    // False only where nothing within Radius of World can be in view, rounding included.
    bool MayBeInView(const Vec3& World, float Radius) const;
    // Turned into the view by its matrix, in fewer steps than by its quaternion, and rounded apart from it.
    Vec3 TurnToView(const Vec3& World) const { return m_ViewTurn * (World - m_Projection.Eye); }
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
    // The world's last object when the lists were last brought up to date: those after it came since.
    Ref<Object> m_SeenLast;
    int m_FramesSinceScan = 0;
    // The room MayBeInView leaves for rounding and for a view that does not keep lengths, by the lengths it takes
    // from: the view's extents, the sizes of the point, its radius and the eye, and the eye's share. None where the
    // view's extents do not grow with the depth.
    struct FSlack {
        float PerReach = 0;
        float PerSize = 0;
        float AtEye = 0;
        bool bCulls = false;
    };
    FSlack FindSlack() const;
    FSlack m_Slack;
    glm::mat3 m_ViewTurn{1};
    std::vector<std::size_t> m_Shown;
    std::vector<FItem> m_Items;
    std::vector<FLabel> m_FloatingLabels;
};

}  // namespace Engine
