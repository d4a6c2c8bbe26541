#include "engine/draw/ShapeCandidates.h"

#include "engine/draw/ShapeDrawer.h"
#include "engine/render/Renderer.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace Engine {
namespace {

// Every shape's extents are looked at within this many frames.
constexpr std::size_t RefreshFrames = 60;

// The side of a cell of the ground, and the largest radius it holds: about the width of a match's view of it.
constexpr float CellSize = 16;
// Cells are numbered from the world's origin up to this distance in either direction.
constexpr float CellsReach = 1e6f;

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
    // Reading the whole world placement arms the transform's next notice of a move: after a turn alone the position
    // is fresh, and the notice waits for the turn to be read.
    static_cast<void>(Place.GetPosition());
    static_cast<void>(Place.GetRotation());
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
    m_Loose.reserve(m_Candidates.capacity());
    for (std::size_t Index = 0; Index < m_Candidates.size(); ++Index) {
        FCandidate& Candidate = *m_Candidates[Index];
        Candidate.Index = Index;
        if (Candidate.bMoved) {
            m_Moved.push_back(&Candidate);
        }
    }
}

void ShapeCandidates::Append(Renderer& Shown) {
    FCandidate& Added = *m_Candidates.emplace_back(TakeSpare());
    Added.Watch(Shown);
    Added.Index = m_Candidates.size() - 1;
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
    Leave(*Candidate);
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
        Place(*Moved);
    }
    m_Moved.clear();
}

// A shape that moves within its cell stretches it; one that leaves it is likely to move on, and is loose from then.
void ShapeCandidates::Place(FCandidate& Candidate) {
    if (!Candidate.Shown) {
        Leave(Candidate);
        return;
    }
    const std::optional<glm::ivec2> Key = FindKey(Candidate.Bounds);
    if (Candidate.Cell >= 0 && Key == m_Cells[Candidate.Cell].Key) {
        Stretch(m_Cells[Candidate.Cell], Candidate.Bounds);
        return;
    }
    if (Candidate.Cell == Loose) {
        return;
    }
    const int Cell = Candidate.Cell == Unplaced && Key ? FindCell(*Key) : Loose;
    Leave(Candidate);
    Join(Candidate, Cell);
}

void ShapeCandidates::Join(FCandidate& Candidate, int Cell) {
    std::vector<FCandidate*>& Members = MembersOf(Cell);
    Candidate.Cell = Cell;
    Candidate.Slot = Members.size();
    Members.push_back(&Candidate);
    if (Cell == Loose) {
        return;
    }
    FCell& Into = m_Cells[Cell];
    if (Members.size() == 1) {
        Into.Min = Into.Max = Candidate.Bounds.Center;
    }
    Stretch(Into, Candidate.Bounds);
}

void ShapeCandidates::Stretch(FCell& Cell, const FBounds& Bounds) {
    const Vec3 Low = Bounds.Center - Bounds.Radius;
    const Vec3 High = Bounds.Center + Bounds.Radius;
    Cell.Min = glm::min(Cell.Min, Low);
    Cell.Max = glm::max(Cell.Max, High);
    Cell.Reach = {.Center = (Cell.Min + Cell.Max) * 0.5f, .Radius = glm::distance(Cell.Min, Cell.Max) * 0.5f};
}

void ShapeCandidates::Leave(FCandidate& Candidate) {
    if (Candidate.Cell == Unplaced) {
        return;
    }
    std::vector<FCandidate*>& Members = MembersOf(Candidate.Cell);
    Members[Candidate.Slot] = Members.back();
    Members[Candidate.Slot]->Slot = Candidate.Slot;
    Members.pop_back();
    Candidate.Cell = Unplaced;
}

// Cells lie side by side over the ground, the x/y plane.
std::optional<glm::ivec2> ShapeCandidates::FindKey(const FBounds& Bounds) {
    const Vec3& Center = Bounds.Center;
    if (Bounds.bFloor || !(Bounds.Radius <= CellSize) || !(std::abs(Center.x) < CellsReach) ||
        !(std::abs(Center.y) < CellsReach) || !std::isfinite(Center.z)) {
        return std::nullopt;
    }
    return glm::ivec2(glm::floor(Vec2(Center) / CellSize));
}

int ShapeCandidates::FindCell(const glm::ivec2& Key) {
    const auto Found = std::ranges::find(m_Cells, Key, &FCell::Key);
    if (Found != m_Cells.end()) {
        return static_cast<int>(Found - m_Cells.begin());
    }
    m_Cells.push_back({.Key = Key});
    return static_cast<int>(m_Cells.size()) - 1;
}

}  // namespace Engine
