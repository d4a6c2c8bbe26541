#include "engine/draw/WorldDrawer.h"

#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

#include <glm/common.hpp>
#include <glm/mat3x3.hpp>

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

constexpr float FloorDepth = std::numeric_limits<float>::max();

constexpr int RescanFrames = 60;
// The transforms' own scales, axis by axis, may understate a shape turned between unevenly scaled parents.
constexpr float RoughSlack = 2;

Renderer* FindRenderer(const Object& Each) {
    Renderer* Found = Each.GetComponent<MeshRenderer>();
    return Found ? Found : Each.GetComponent<SkinnedMeshRenderer>();
}

// The world's half-extents of a shape's sides.
struct FReach {
    float Radius = 0;
    float Below = 0;
};

FReach GetReach(const FShape& Shape, const glm::mat3& Axes) {
    FReach Reach;
    for (int Axis = 0; Axis < 3; ++Axis) {
        const Vec3 Half = Axes[Axis] * Shape.Size[Axis] * 0.5f;
        Reach.Radius += glm::length(Half);
        Reach.Below += std::abs(glm::dot(Half, ShapeDrawer::Up));
    }
    return Reach;
}

}  // namespace

void WorldDrawer::Draw(const Camera& Eye, DrawListBuilder& Out) {
    m_Projection = Eye.GetProjection();
    m_Shapes.Begin(m_Projection, Out);
    RefreshCandidates();
    Collect();
    std::ranges::sort(m_Items, [](const FItem& Left, const FItem& Right) {
        return Left.Depth != Right.Depth ? Left.Depth > Right.Depth : Left.Height < Right.Height;
    });
    for (const FItem& Item : m_Items) {
        if (Item.Shape) {
            m_Shapes.DrawShape(*Item.Shape, Item.ToWorld);
        } else {
            m_Shapes.DrawParticles(*Item.Effect);
        }
    }
    std::ranges::sort(m_FloatingLabels, std::greater(), &FLabel::Depth);
    for (const FLabel& Label : m_FloatingLabels) {
        DrawFloatingLabel(*Label.Root, Label.Depth, Out);
    }
}

// Upright and facing the viewer wherever its holder turns, at the size its distance gives it.
void WorldDrawer::DrawFloatingLabel(const Object& Root, float Depth, DrawListBuilder& Out) {
    const Transform& Place = Root.GetTransform();
    const Vec2 Anchor(m_Projection.WorldToScreen(Place.GetPosition()));
    const float PixelsPerUnit = m_Shapes.GetPixelsPerUnit(Depth) * std::abs(Place.GetScale().x);
    m_Labels.Draw(Root, Out, CanvasDrawer::FBillboard{Anchor, PixelsPerUnit});
}

// Walking every object is the dearest part of a frame's drawing, so the ones that may show are kept between frames.
// The lists are made again when objects come or go, and now and then in case a component was added to one.
void WorldDrawer::RefreshCandidates() {
    const auto& Objects = World::Get().GetObjects();
    const Object* Last = Objects.empty() ? nullptr : Objects.back().get();
    if (Objects.size() == m_SeenCount && Last == m_SeenLast && ++m_FramesSinceScan < RescanFrames) {
        return;
    }
    m_SeenCount = Objects.size();
    m_SeenLast = Last;
    m_FramesSinceScan = 0;
    m_Renderers.clear();
    m_Effects.clear();
    m_LabelRoots.clear();
    for (const auto& Each : Objects) {
        if (Renderer* Shown = FindRenderer(*Each)) {
            m_Renderers.emplace_back(Shown);
        }
        if (ParticleSystem* Effect = Each->GetComponent<ParticleSystem>()) {
            m_Effects.emplace_back(Effect);
        }
        if (IsFloatingLabel(*Each)) {
            m_LabelRoots.emplace_back(Each.get());
        }
    }
}

void WorldDrawer::Collect() {
    m_Items.clear();
    m_FloatingLabels.clear();
    for (const Ref<Renderer>& Shown : m_Renderers) {
        if (Shown && Shown->bEnabled && Shown->Shape.Kind != EShapeKind::None &&
            Shown->GetObject().IsActiveInHierarchy()) {
            CollectShape(*Shown);
        }
    }
    for (const Ref<ParticleSystem>& Effect : m_Effects) {
        if (Effect && Effect->IsActiveAndEnabled()) {
            CollectEffect(*Effect);
        }
    }
    for (const Ref<Object>& Root : m_LabelRoots) {
        float Depth = 0;
        if (Root && Root->IsActiveInHierarchy() && IsFloatingLabel(*Root) &&
            IsInView(Root->GetTransform().GetPosition(), 0, Depth)) {
            m_FloatingLabels.push_back({Depth, Root.Get()});
        }
    }
}

// Seen through the camera only once a rough bound is in view, since the exact placement costs a walk up the tree.
void WorldDrawer::CollectShape(const Renderer& Shown) {
    const Transform& Place = Shown.GetTransform();
    const bool bFloor = Shown.Shape.Kind == EShapeKind::Tiles;
    const Vec3 Scale = glm::abs(Place.GetScale());
    const float Rough = (glm::length(Shown.Shape.Size) / 2 + glm::length(Shown.Shape.Center)) *
                        std::max({Scale.x, Scale.y, Scale.z}) * RoughSlack;
    float Depth = 0;
    if (!bFloor && !IsInView(Place.GetPosition(), Rough, Depth)) {
        return;
    }
    const glm::mat4 ToWorld = ShapeDrawer::GetLocalToWorld(Place);
    if (bFloor) {
        m_Items.push_back({.Depth = FloorDepth, .Shape = &Shown, .ToWorld = ToWorld});
        return;
    }
    const Vec3 Center(ToWorld * Vec4(Shown.Shape.Center, 1));
    const FReach Reach = GetReach(Shown.Shape, glm::mat3(ToWorld));
    if (IsInView(Center, Reach.Radius, Depth)) {
        const Vec3 Footing = Center - ShapeDrawer::Up * Reach.Below;
        const Transform* Anchor = Shown.SortingAnchor.Get();
        m_Items.push_back({.Depth = GetGroundDepth(Anchor ? Anchor->GetPosition() : Center),
                           .Height = glm::dot(Footing, ShapeDrawer::Up),
                           .Shape = &Shown,
                           .ToWorld = ToWorld});
    }
}

void WorldDrawer::CollectEffect(const ParticleSystem& Effect) {
    float Depth = 0;
    const float Reach = Effect.StartSpeed * Effect.Duration * Effect.GetTransform().GetScale().x;
    const Vec3 Place = Effect.GetTransform().GetPosition();
    if (Effect.IsPlaying() && IsInView(Place, Reach, Depth)) {
        m_Items.push_back(
            {.Depth = GetGroundDepth(Place), .Height = glm::dot(Place, ShapeDrawer::Up), .Effect = &Effect});
    }
}

// The straight distance, not the depth along the view: a camera looking down sees past a tall box to a body beside
// it, whose ground is nearer to the eye though no nearer along the view.
float WorldDrawer::GetGroundDepth(const Vec3& World) const {
    return glm::distance(World - ShapeDrawer::Up * glm::dot(World, ShapeDrawer::Up), m_Projection.Eye);
}

bool WorldDrawer::IsInView(const Vec3& World, float Radius, float& Depth) const {
    const Vec3 View = m_Projection.WorldToView(World);
    Depth = View.z;
    if (View.z + Radius <= 0) {
        return false;
    }
    const Vec2 Screen(m_Projection.ViewToScreen({Vec2(View), std::max(View.z, Radius)}));
    const float Margin = Radius * m_Shapes.GetPixelsPerUnit(std::max(View.z, Radius));
    return Screen.x + Margin >= 0 && Screen.y + Margin >= 0 && Screen.x - Margin <= m_Projection.ScreenSize.x &&
           Screen.y - Margin <= m_Projection.ScreenSize.y;
}

// The root of a tree of interface rectangles that no canvas holds.
bool WorldDrawer::IsFloatingLabel(const Object& Each) {
    if (!Each.GetComponent<RectTransform>() || Each.GetComponent<Canvas>()) {
        return false;
    }
    const Object* Parent = Each.GetParent();
    return !Parent || (!Parent->GetComponent<RectTransform>() && !Parent->GetComponentInParent<Canvas>());
}

}  // namespace Engine
