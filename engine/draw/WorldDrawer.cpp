#include "engine/draw/WorldDrawer.h"

#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

constexpr float FloorDepth = std::numeric_limits<float>::max();

constexpr int RescanFrames = 60;

Renderer* FindRenderer(const Object& Each) {
    Renderer* Found = Each.GetComponent<MeshRenderer>();
    return Found ? Found : Each.GetComponent<SkinnedMeshRenderer>();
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
            m_Shapes.DrawShape(*Item.Shape, *Item.ToWorld);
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
// The world adds its objects at the end of its list, so those after the last one seen are listed as they come; those
// that go are skipped until the lists are made anew, now and then, which also finds a component added to an object.
void WorldDrawer::RefreshCandidates() {
    const auto& Objects = World::Get().GetObjects();
    // Just after the last one seen; the beginning when the lists are to be made anew.
    auto Seen = Objects.begin();
    if (++m_FramesSinceScan < RescanFrames && m_SeenLast) {
        Seen = Objects.end();
        while (Seen != Objects.begin() && (Seen - 1)->get() != m_SeenLast.Get()) {
            --Seen;
        }
    }
    if (Seen != Objects.begin()) {
        ListObjects(Seen, Objects.end(), true);
    } else {
        m_FramesSinceScan = 0;
        m_Candidates.BeginListing();
        m_Effects.clear();
        m_LabelRoots.clear();
        ListObjects(Objects.begin(), Objects.end(), false);
        m_Candidates.EndListing();
    }
    m_SeenLast = Objects.empty() ? nullptr : Objects.back().get();
}

void WorldDrawer::ListObjects(std::vector<std::unique_ptr<Object>>::const_iterator First,
                              std::vector<std::unique_ptr<Object>>::const_iterator Last, bool bAppended) {
    for (auto Each = First; Each != Last; ++Each) {
        if (Renderer* Shown = FindRenderer(**Each)) {
            if (bAppended) {
                m_Candidates.Append(*Shown);
            } else {
                m_Candidates.List(*Shown);
            }
        }
        if (ParticleSystem* Effect = (*Each)->GetComponent<ParticleSystem>()) {
            m_Effects.emplace_back(Effect);
        }
        if (IsFloatingLabel(**Each)) {
            m_LabelRoots.emplace_back(Each->get());
        }
    }
}

void WorldDrawer::Collect() {
    m_Items.clear();
    m_FloatingLabels.clear();
    m_Candidates.Refresh();
    ListShown();
    for (const std::size_t Index : m_Shown) {
        CollectShape(m_Candidates.Get(Index));
    }
    for (const Ref<ParticleSystem>& Effect : m_Effects) {
        if (Effect && Effect->IsActiveAndEnabled()) {
            CollectEffect(*Effect);
        }
    }
    for (const Ref<Object>& Root : m_LabelRoots) {
        float Depth = 0;
        if (Root && Root->IsActiveInHierarchy() && IsInView(Root->GetTransform().GetPosition(), 0, Depth) &&
            IsFloatingLabel(*Root)) {
            m_FloatingLabels.push_back({Depth, Root.Get()});
        }
    }
}

void WorldDrawer::ListShown() {
    m_Shown.clear();
    m_Slack = FindSlack();
    m_ViewTurn = glm::mat3_cast(m_Projection.ToView);
    for (const ShapeCandidates::FCell& Cell : m_Candidates.GetCells()) {
        if (!Cell.Members.empty() && MayBeInView(Cell.Reach.Center, Cell.Reach.Radius)) {
            ListInView(Cell.Members);
        }
    }
    ListInView(m_Candidates.GetLoose());
    std::ranges::sort(m_Shown);
}

void WorldDrawer::ListInView(const std::vector<ShapeCandidates::FCandidate*>& Members) {
    for (const ShapeCandidates::FCandidate* Each : Members) {
        float Depth = 0;
        if (Each->Bounds.bFloor || IsInView(Each->Bounds.Center, Each->Bounds.Radius, Depth)) {
            m_Shown.push_back(Each->Index);
        }
    }
}

// Only a shape whose bounds are in view is looked at: floors always are, as the camera stands over them.
void WorldDrawer::CollectShape(const ShapeCandidates::FCandidate& Candidate) {
    const Renderer* Shown = Candidate.Shown.Get();
    if (!Shown || !Shown->bEnabled || Shown->Shape.Kind == EShapeKind::None ||
        !Shown->GetObject().IsActiveInHierarchy()) {
        return;
    }
    if (Shown->Shape.Kind == EShapeKind::Tiles) {
        m_Items.push_back({.Depth = FloorDepth, .Shape = Shown, .ToWorld = &Candidate.ToWorld});
        return;
    }
    const Vec3 Footing = Candidate.Bounds.Center - ShapeDrawer::Up * Candidate.Below;
    const Transform* Anchor = Shown->SortingAnchor.Get();
    m_Items.push_back({.Depth = GetGroundDepth(Anchor ? Anchor->GetPosition() : Candidate.Bounds.Center),
                       .Height = glm::dot(Footing, ShapeDrawer::Up),
                       .Shape = Shown,
                       .ToWorld = &Candidate.ToWorld});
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

// Within its radius of the view's extents at its depth, or at its radius for a sphere around the eye: the same as
// its projection widened by its radius on screen reaching the screen, without the divisions.
bool WorldDrawer::IsInView(const Vec3& World, float Radius, float& Depth) const {
    const Vec3 View = m_Projection.WorldToView(World);
    Depth = View.z;
    const Vec2 Reach = m_Projection.GetHalfExtents(std::max(View.z, Radius)) + Radius;
    return View.z + Radius > 0 && std::abs(View.x) <= Reach.x && std::abs(View.y) <= Reach.y;
}

// A sphere within this one, at a point of its view no farther from this one's than its radius less its own, passes
// IsInView only where this one passes with its depth pushed back by its radius: so does the view's extent grow with
// the depth. The slack covers the rounding of either test, and a turn by a quaternion not quite of unit length.
bool WorldDrawer::MayBeInView(const Vec3& World, float Radius) const {
    if (!m_Slack.bCulls) {
        return true;
    }
    const Vec3 View = TurnToView(World);
    const Vec2 Reach = m_Projection.GetHalfExtents(std::max(View.z + Radius, Radius)) + Radius;
    const float Slack = m_Slack.PerSize * (glm::length(World) + Radius) + m_Slack.AtEye +
                        m_Slack.PerReach * (std::abs(Reach.x) + std::abs(Reach.y));
    // Written so that a value that is not a number keeps the cell.
    return !(View.z + Radius + Slack <= 0 || std::abs(View.x) > Reach.x + Slack || std::abs(View.y) > Reach.y + Slack);
}

WorldDrawer::FSlack WorldDrawer::FindSlack() const {
    const float PerLength = 1e-4f + 4 * std::abs(1 - glm::dot(m_Projection.ToView, m_Projection.ToView));
    const Vec2 Widening = glm::abs(m_Projection.GetHalfExtents(1));
    const float PerSize = PerLength * (1 + Widening.x + Widening.y);
    return {.PerReach = PerLength,
            .PerSize = PerSize,
            .AtEye = PerSize * glm::length(m_Projection.Eye),
            .bCulls = m_Projection.bOrthographic || (m_Projection.TanHalfFieldOfView >= 0 &&
                                                     m_Projection.ScreenSize.x / m_Projection.ScreenSize.y >= 0)};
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
