#pragma once

#include "bench/MatchRecording.h"

#include <box2d/box2d.h>

namespace Bench {

// The least that Box2D does to find a match's contacts: its own broad phase over the same shapes and moves, with
// the match's rules of who can touch whom, and its overlap test for each pair whose bounds meet.
class BroadPhaseFloor {
public:
    explicit BroadPhaseFloor(const FRecording& Recording);

    void Step(const std::vector<FChange>& Changes);
    FPairs GetTouching() const;

    // Called back by the broad phase for bounds that have begun to overlap.
    void AddPair(void* A, void* B);

private:
    struct FShape {
        FPose Pose;
        b2PolygonShape Box;
        b2CircleShape Circle;
        int Proxy = b2_nullNode;
        std::vector<std::size_t> Partners;

        const b2Shape& Get() const;
    };

    struct FPair {
        std::size_t A;
        std::size_t B;
        bool bTouching = false;
    };

    void Apply(const FChange& Change);
    void Unlink(std::size_t A, std::size_t B);

    const FRecording& m_Recording;
    b2BroadPhase m_BroadPhase;
    std::vector<FShape> m_Shapes;
    std::vector<FPair> m_Pairs;
};

}  // namespace Bench
