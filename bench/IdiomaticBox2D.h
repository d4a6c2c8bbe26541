#pragma once

#include "bench/MatchRecording.h"

#include <box2d/box2d.h>

namespace Bench {

// A Box2D world as one would set it up to find a match's contacts: the scenery that never changes as fixtures of one
// static body, a body for every other shape, sensors only, no continuous collision, and a contact filter that keeps
// the match's rules of who can touch whom.
class IdiomaticBox2D final : b2ContactFilter {
public:
    explicit IdiomaticBox2D(const FRecording& Recording);

    void Step(const std::vector<FChange>& Changes);
    FPairs GetTouching();

private:
    bool ShouldCollide(b2Fixture* A, b2Fixture* B) override;

    void Apply(const FChange& Change);
    void AddFixture(b2Body& Body, const FPose& Pose, std::size_t Shape, bool bInPlace);

    const FRecording& m_Recording;
    const std::vector<bool> m_bUnchanging;
    b2World m_World{b2Vec2(0, 0)};
    b2Body* m_Scenery = nullptr;
    std::vector<b2Body*> m_Bodies;
};

}  // namespace Bench
