/*
 * Checks the matrix built for a transform against the transform's own placement of the same
 * points. The fixture hangs a leaf under three parents, and the test compares the two once,
 * changes the parents alone and compares again, so a matrix kept from before the change would
 * fail.
 */
#include "engine/draw/ShapeDrawer.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"

#include <gmock/gmock.h>

#include <initializer_list>

namespace Engine {
namespace {

// A chain whose parents scale evenly, where the transform's own placement of a point is the exact one; one of them only
// moves.
struct ShapeDrawerTest : testing::Test, Harness {
    // Base classes are constructed before members, so the harness is already there when these
    // objects are created.
    Transform& Root = Object::Create("Root").GetTransform();
    Transform& Middle = Object::Create("Middle").GetTransform();
    Transform& Holder = Object::Create("Holder").GetTransform();
    Transform& Leaf = Object::Create("Leaf").GetTransform();

    ShapeDrawerTest() {
        Middle.SetParent(&Root, EKeep::Local);
        Holder.SetParent(&Middle, EKeep::Local);
        Leaf.SetParent(&Holder, EKeep::Local);
        Root.SetLocalPosition({3, -2, 1});
        Root.SetLocalEulerAngles({0, 0, 35});
        Root.SetLocalScale({2, 2, 2});
        Middle.SetLocalPosition({-1, 4, 0.5f});
        Middle.SetLocalEulerAngles({20, -40, 10});
        // A negative scale mirrors the points through the origin; with the root's 2 it comes to
        // -1, so a lost sign would show.
        Middle.SetLocalScale(Vec3(-0.5f));
        Holder.SetLocalPosition({1.5f, -3, 0.75f});
        Leaf.SetLocalPosition({0.25f, 0, -2});
        Leaf.SetLocalEulerAngles({-15, 5, 120});
        // The uneven scale sits on the leaf alone: above a turned child it would shear.
        Leaf.SetLocalScale({0.5f, 4, 1});
    }

    // Where the matrix puts the leaf's points against where the transform itself does.
    void ExpectPlacedAsTheTransformPlaces() const {
        const glm::mat4 ToWorld = ShapeDrawer::GetLocalToWorld(Leaf);
        // The origin shows the move alone, the points on the axes add turn and scale, and the last
        // one mixes all three axes.
        for (const Vec3 Local : {Vec3(0), Vec3(1, 0, 0), Vec3(0, -1, 0), Vec3(0, 0, 2), Vec3(0.5f, -0.5f, 0.5f)}) {
            const Vec3 Placed(ToWorld * Vec4(Local, 1));
            const Vec3 Expected = Leaf.TransformPoint(Local);
            for (int Axis = 0; Axis < 3; ++Axis) {
                EXPECT_NEAR(Placed[Axis], Expected[Axis], 1e-4f) << Local.x << ' ' << Local.y << ' ' << Local.z;
            }
        }
    }
};

TEST_F(ShapeDrawerTest, APlacementFollowsEveryTurnScaleAndMoveAboveIt) {
    Step();
    ExpectPlacedAsTheTransformPlaces();
    Middle.SetLocalEulerAngles({-70, 15, 0});
    Root.SetLocalScale(Vec3(3));
    // The holder gets its first turn here, so from now on it no longer just moves.
    Holder.SetLocalEulerAngles({0, 30, 0});
    Step();
    ExpectPlacedAsTheTransformPlaces();
}

}  // namespace
}  // namespace Engine
