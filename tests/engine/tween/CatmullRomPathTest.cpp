#include "engine/tween/CatmullRomPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

// A path remembers where it last looked; that must never change an answer.
TEST(CatmullRomPath, GivesTheSamePointsInWhateverOrderItIsAsked) {
    const Vec3 Waypoints[] = {{0, 0, 0}, {2, 3, 0}, {2, 3, 0}, {6, 1, 0}, {9, 4, 2}, {0, 0, 0}};
    const CatmullRomPath Asked(Waypoints, 10);
    const float NaN = std::numeric_limits<float>::quiet_NaN();
    for (const float Share : {0.5f, 0.502f, 0.498f, 1.f, 0.f, 0.999f, 0.001f, 0.3f, 0.7f, 1.5f, -0.2f, 0.25f, NaN, 0.6f,
                              0.2f, 0.4f, 0.8f}) {
        SCOPED_TRACE(Share);
        const CatmullRomPath Fresh(Waypoints, 10);
        EXPECT_EQ(Asked.GetPoint(Share), Fresh.GetPoint(Share));
        EXPECT_EQ(Asked.GetHeading(Share), CatmullRomPath(Waypoints, 10).GetHeading(Share));
        const CatmullRomPath::FCourse Course = Asked.GetCourse(Share);
        EXPECT_EQ(Course.Point, CatmullRomPath(Waypoints, 10).GetPoint(Share));
        EXPECT_EQ(Course.Heading, CatmullRomPath(Waypoints, 10).GetHeading(Share));
    }
}

// A tween walks its path in small steps, forwards and back; the points just ahead and behind often lie in the next
// subdivision piece, and a waypoint given twice makes a piece of no length.
TEST(CatmullRomPath, GivesTheSameCourseAlongAWalkAsWhenAskedAfresh) {
    const Vec3 Waypoints[] = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {4, 4, 0}, {0, 4, 1}, {0, 0, 0}};
    const CatmullRomPath Walked(Waypoints, 10);
    constexpr int Steps = 2100;
    for (int Step = 0; Step <= 2 * Steps; ++Step) {
        const float Share = (Step <= Steps ? Step - 50 : 2 * Steps - Step - 50) / 2000.f;
        SCOPED_TRACE(Share);
        const CatmullRomPath::FCourse Course = Walked.GetCourse(Share);
        ASSERT_TRUE(IsSameBits(Course.Point, CatmullRomPath(Waypoints, 10).GetPoint(Share)));
        ASSERT_TRUE(IsSameBits(Course.Heading, CatmullRomPath(Waypoints, 10).GetHeading(Share)));
    }
}

// The heading is the path's tangent: it points where the next stretch of the path goes, at its ends too.
TEST(CatmullRomPath, HeadsWhereThePathGoes) {
    const Vec3 Waypoints[] = {{0, 0, 0}, {4, 1, 0}, {5, 5, 1}, {1, 6, 0}, {-2, 2, 0}};
    const CatmullRomPath Path(Waypoints, 10);
    constexpr float Reach = 1e-3f;
    for (int Index = 0; Index <= 200; ++Index) {
        const float Share = Index / 200.f;
        SCOPED_TRACE(Share);
        const Vec3 Chord = Path.GetPoint(std::min(Share + Reach, 1.f)) - Path.GetPoint(std::max(Share - Reach, 0.f));
        EXPECT_LT(glm::distance(glm::normalize(Path.GetHeading(Share)), glm::normalize(Chord)), 1e-2f);
    }
}

}  // namespace
}  // namespace Engine
