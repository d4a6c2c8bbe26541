#include "engine/draw/ShapeCandidates.h"

#include "engine/draw/ShapeDrawer.h"
#include "engine/render/Renderer.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include <cmath>
#include <utility>

namespace Engine {
namespace {

// Every shape's extents are looked at within this many frames.
constexpr std::size_t RefreshFrames = 60;

}  // namespace

void ShapeCandidates::FCandidate::Watch(Renderer& Target) {
    Shown = &Target;
    m_Place = &Target.GetTransform();
    m_Place->AddObserver(*this);
    bMoved = true;
}

void ShapeCandidates::FCandidate::Unwatch() {
    if (Transform* Watched = m_Place.Get()) {
        Watched->RemoveObserver(*this);
    }
    m_Place = nullptr;
    Shown = nullptr;
    bMoved = false;
}

void ShapeCandidates::FCandidate::MarkMoved() {
    if (!std::exchange(bMoved, true)) {
        m_Moved.push_back(this);
    }
}

void ShapeCandidates::FCandidate::CheckShape() {
    const Renderer* Target = Shown.Get();
    if (Target && (Target->Shape.Kind != m_Measured.Kind || Target->Shape.Center != m_Measured.Center ||
                   Target->Shape.Size != m_Measured.Size)) {
        MarkMoved();
    }
}

void ShapeCandidates::FCandidate::Update() {
    bMoved = false;
    const Renderer* Target = Shown.Get();
    if (!Target) {
        return;
    }
    const Transform& Place = Target->GetTransform();
    // Reading the world placement arms the transform's next notice of a move.
    static_cast<void>(Place.GetPosition());
    ToWorld = ShapeDrawer::GetLocalToWorld(Place);
    const FShape& Shape = Target->Shape;
    m_Measured = Shape;
    Bounds = {.Center = Vec3(ToWorld * Vec4(Shape.Center, 1)), .bFloor = Shape.Kind == EShapeKind::Tiles};
    Below = 0;
    for (int Axis = 0; Axis < 3; ++Axis) {
        const Vec3 Half = glm::mat3(ToWorld)[Axis] * Shape.Size[Axis] * 0.5f;
        Bounds.Radius += glm::length(Half);
        Below += std::abs(glm::dot(Half, ShapeDrawer::Up));
    }
}

void ShapeCandidates::BeginListing() {
    m_NextListed = 0;
    m_Listed.clear();
    m_Listed.reserve(m_Candidates.size());
}

// The world keeps its objects in order, so a renderer listed before is found where the last listing left off.
void ShapeCandidates::List(Renderer& Shown) {
    while (m_NextListed < m_Candidates.size() && !m_Candidates[m_NextListed]->Shown) {
        LetGo(m_Candidates[m_NextListed++]);
    }
    if (m_NextListed < m_Candidates.size() && m_Candidates[m_NextListed]->Shown.Get() == &Shown) {
        m_Listed.push_back(std::move(m_Candidates[m_NextListed++]));
        return;
    }
    m_Listed.push_back(TakeSpare());
    m_Listed.back()->Watch(Shown);
}

void ShapeCandidates::EndListing() {
    for (std::unique_ptr<FCandidate>& Unlisted : m_Candidates) {
        if (Unlisted) {
            LetGo(Unlisted);
        }
    }
    std::swap(m_Candidates, m_Listed);
    // The next listing fills the other list, and the moved are listed once at most: neither grows on the way.
    m_Listed.reserve(m_Candidates.capacity());
    m_Moved.clear();
    m_Moved.reserve(m_Candidates.capacity());
    m_Bounds.resize(m_Candidates.size());
    for (std::size_t Index = 0; Index < m_Candidates.size(); ++Index) {
        FCandidate& Candidate = *m_Candidates[Index];
        Candidate.Index = Index;
        if (Candidate.bMoved) {
            m_Moved.push_back(&Candidate);
        }
        m_Bounds[Index] = Candidate.Bounds;
    }
}

void ShapeCandidates::Append(Renderer& Shown) {
    FCandidate& Added = *m_Candidates.emplace_back(TakeSpare());
    Added.Watch(Shown);
    Added.Index = m_Candidates.size() - 1;
    m_Bounds.emplace_back();
    m_Moved.push_back(&Added);
}

std::unique_ptr<ShapeCandidates::FCandidate> ShapeCandidates::TakeSpare() {
    if (m_Spare.empty()) {
        return std::make_unique<FCandidate>(m_Moved);
    }
    std::unique_ptr<FCandidate> Taken = std::move(m_Spare.back());
    m_Spare.pop_back();
    return Taken;
}

void ShapeCandidates::LetGo(std::unique_ptr<FCandidate>& Candidate) {
    Candidate->Unwatch();
    m_Spare.push_back(std::move(Candidate));
}

void ShapeCandidates::Refresh() {
    for (std::size_t Count = m_Candidates.empty() ? 0 : m_Candidates.size() / RefreshFrames + 1; Count > 0; --Count) {
        m_NextRefresh = (m_NextRefresh + 1) % m_Candidates.size();
        m_Candidates[m_NextRefresh]->CheckShape();
    }
    for (FCandidate* Moved : m_Moved) {
        Moved->Update();
        m_Bounds[Moved->Index] = Moved->Bounds;
    }
    m_Moved.clear();
}

}  // namespace Engine
