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

const Renderer* FindShape(const Object& Each) {
    const Renderer* Found = Each.GetComponent<MeshRenderer>();
    if (!Found) {
        Found = Each.GetComponent<SkinnedMeshRenderer>();
    }
    return Found && Found->bEnabled && Found->Shape.Kind != EShapeKind::None ? Found : nullptr;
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
    m_Items.clear();
    m_FloatingLabels.clear();
    for (const auto& Each : World::Get().GetObjects()) {
        Collect(*Each);
    }
    std::ranges::sort(m_Items, std::greater(), &FItem::Depth);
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

void WorldDrawer::Collect(const Object& Each) {
    if (!Each.IsActiveInHierarchy()) {
        return;
    }
    if (const Renderer* Shown = FindShape(Each)) {
        CollectShape(*Shown);
    }
    if (const ParticleSystem* Effect = Each.GetComponent<ParticleSystem>(); Effect && Effect->IsEnabled()) {
        CollectEffect(*Effect);
    }
    float Depth = 0;
    if (IsFloatingLabel(Each) && IsInView(Each.GetTransform().GetPosition(), 0, Depth)) {
        m_FloatingLabels.push_back({Depth, &Each});
    }
}

void WorldDrawer::CollectShape(const Renderer& Shown) {
    const glm::mat4 ToWorld = ShapeDrawer::GetLocalToWorld(Shown.GetTransform());
    if (Shown.Shape.Kind == EShapeKind::Tiles) {
        m_Items.push_back({.Depth = FloorDepth, .Shape = &Shown, .ToWorld = ToWorld});
        return;
    }
    const Vec3 Center(ToWorld * Vec4(Shown.Shape.Center, 1));
    const FReach Reach = GetReach(Shown.Shape, glm::mat3(ToWorld));
    float Depth = 0;
    if (IsInView(Center, Reach.Radius, Depth)) {
        const Vec3 Footing = Center - ShapeDrawer::Up * Reach.Below;
        m_Items.push_back({.Depth = m_Projection.WorldToView(Footing).z, .Shape = &Shown, .ToWorld = ToWorld});
    }
}

void WorldDrawer::CollectEffect(const ParticleSystem& Effect) {
    float Depth = 0;
    const float Reach = Effect.StartSpeed * Effect.Duration * Effect.GetTransform().GetScale().x;
    if (Effect.IsPlaying() && IsInView(Effect.GetTransform().GetPosition(), Reach, Depth)) {
        m_Items.push_back({.Depth = Depth, .Effect = &Effect});
    }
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
