#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Shape.h"

#include <glm/mat4x4.hpp>

#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {

class Renderer;

// The world's shapes that may show, in the world's order, with their placements and bounds kept from frame to frame.
// A shape's are worked out again once its transform tells of a move, or once its own extents are found changed, as
// every shape's are looked at in turn, a few each frame; so a shape out of view costs almost no look at its objects.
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

    private:
        // Held apart from the renderer, which may go before it.
        Ref<Transform> m_Place;
        FShape m_Measured;
        std::vector<FCandidate*>& m_Moved;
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

    // By the candidates' order.
    const std::vector<FBounds>& GetBounds() const { return m_Bounds; }
    const FCandidate& Get(std::size_t Index) const { return *m_Candidates[Index]; }

private:
    void LetGo(std::unique_ptr<FCandidate>& Candidate);
    // A candidate that watches nothing.
    std::unique_ptr<FCandidate> TakeSpare();

    // Those whose placement is to be worked out again; each is on it once at most.
    std::vector<FCandidate*> m_Moved;
    std::vector<std::unique_ptr<FCandidate>> m_Candidates;
    // The listing under way, and the candidates that are listed no longer, kept for another.
    std::vector<std::unique_ptr<FCandidate>> m_Listed;
    std::vector<std::unique_ptr<FCandidate>> m_Spare;
    std::vector<FBounds> m_Bounds;
    // Where the listing under way has got to in the last one.
    std::size_t m_NextListed = 0;
    // The next to be looked at in turn.
    std::size_t m_NextRefresh = 0;
};

}  // namespace Engine
