#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Shape.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {

class Renderer;

// The world's shapes that may show, in the world's order, with their placements and bounds kept from frame to frame.
// A shape's are worked out again once its transform tells of a move, or once its own extents are found changed, as
// every shape's are looked at in turn, a few each frame; so a shape out of view costs almost no look at its objects.
// Shapes that have not moved since they were first measured are grouped by the cell of the ground under them, so
// that a cell out of view is passed over whole; the others are loose, looked at one by one.
class ShapeCandidates {
public:
    // Where a shape lies in the world.
    struct FBounds {
        Vec3 Center{0};
        float Radius = 0;
        // Floors show wherever the camera looks over them.
        bool bFloor = false;
    };

    // A shape that may show. Its transform holds it as an observer while it is listed.
    class FCandidate final : public ITransformObserver {
    public:
        explicit FCandidate(std::vector<FCandidate*>& Moved) : m_Moved(Moved) {}
        FCandidate(const FCandidate&) = delete;
        FCandidate& operator=(const FCandidate&) = delete;
        ~FCandidate() { Unwatch(); }

        void Watch(Renderer& Target);
        void Unwatch();
        void OnTransformChanged() override { MarkMoved(); }
        // Puts it on the list of those worked out again, once.
        void MarkMoved();
        // Marks it moved when its shape's extents are no longer those it was measured with.
        void CheckShape();
        // Works its placement out again, unless it is gone.
        void Update();

        Ref<Renderer> Shown;
        FBounds Bounds;
        glm::mat4 ToWorld{1};
        // How far the shape reaches below its center, towards the ground.
        float Below = 0;
        // Its place among the candidates.
        std::size_t Index = 0;
        bool bMoved = false;
        // Its group: a cell, loose, or none before it is first measured.
        int Cell = Unplaced;
        // Its place among its group's members.
        std::size_t Slot = 0;

    private:
        // Held apart from the renderer, which may go before it.
        Ref<Transform> m_Place;
        FShape m_Measured;
        std::vector<FCandidate*>& m_Moved;
    };

    static constexpr int Unplaced = -2;
    static constexpr int Loose = -1;

    // The shapes that stand over a square of the ground.
    struct FCell {
        glm::ivec2 Key{0};
        // Around the bounds of every member placed in it since it was last empty.
        Vec3 Min{0};
        Vec3 Max{0};
        FBounds Reach;
        std::vector<FCandidate*> Members;
    };

    ShapeCandidates() = default;
    // The candidates hold on to the list of the moved.
    ShapeCandidates(const ShapeCandidates&) = delete;
    ShapeCandidates& operator=(const ShapeCandidates&) = delete;

    // A listing names every renderer that may show, in the world's order. One listed before keeps what is known of
    // it; those left out are let go.
    void BeginListing();
    void List(Renderer& Shown);
    void EndListing();
    // Adds the renderer of an object that came since the last listing, after the others.
    void Append(Renderer& Shown);
    // Brings the placements and bounds up to date.
    void Refresh();

    const std::vector<FCell>& GetCells() const { return m_Cells; }
    // Floors, shapes that moved since they were first measured, and those too large or far for a cell.
    const std::vector<FCandidate*>& GetLoose() const { return m_Loose; }
    // By the candidates' order.
    const FCandidate& Get(std::size_t Index) const { return *m_Candidates[Index]; }

private:
    // Into a cell when first measured, as its bounds change after.
    void Place(FCandidate& Candidate);
    void Join(FCandidate& Candidate, int Cell);
    void Leave(FCandidate& Candidate);
    // Widens the cell's reach to hold those bounds too.
    static void Stretch(FCell& Cell, const FBounds& Bounds);
    std::vector<FCandidate*>& MembersOf(int Cell) { return Cell == Loose ? m_Loose : m_Cells[Cell].Members; }
    // The cell of those bounds; none for a floor, and for what is too large or too far for a cell.
    static std::optional<glm::ivec2> FindKey(const FBounds& Bounds);
    // Made when there is none yet.
    int FindCell(const glm::ivec2& Key);
    void LetGo(std::unique_ptr<FCandidate>& Candidate);
    // A candidate that watches nothing.
    std::unique_ptr<FCandidate> TakeSpare();

    // Those whose placement is to be worked out again; each is on it once at most.
    std::vector<FCandidate*> m_Moved;
    std::vector<std::unique_ptr<FCandidate>> m_Candidates;
    // The listing under way, and the candidates that are listed no longer, kept for another.
    std::vector<std::unique_ptr<FCandidate>> m_Listed;
    std::vector<std::unique_ptr<FCandidate>> m_Spare;
    std::vector<FCell> m_Cells;
    std::vector<FCandidate*> m_Loose;
    // Where the listing under way has got to in the last one.
    std::size_t m_NextListed = 0;
    // The next to be looked at in turn.
    std::size_t m_NextRefresh = 0;
};

}  // namespace Engine
