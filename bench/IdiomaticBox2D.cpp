/*
 * Replays recorded collider changes in a full b2World and reads the touching pairs from its
 * contact list. Every step puts the changed shapes into their new poses before the world steps
 * once, and the world asks ShouldCollide about pairs whose bounds meet. Fixtures carry their
 * shape's index as user data, which links contacts and filter calls back to the recording. The
 * recording must outlive this object.
 */
#include "bench/IdiomaticBox2D.h"

#include "engine/core/Time.h"

#include <cmath>

namespace Bench {

namespace {

float AngleOf(const FPose& Pose) {
    return std::atan2(Pose.Axis.y, Pose.Axis.x);
}

}  // namespace

IdiomaticBox2D::IdiomaticBox2D(const FRecording& Recording)
    : m_Recording(Recording), m_bUnchanging(Recording.FindUnchanging()), m_Bodies(Recording.Shapes.size()) {
    m_World.SetContactFilter(this);
    m_World.SetContinuousPhysics(false);
    const b2BodyDef Scenery;
    m_Scenery = m_World.CreateBody(&Scenery);
}

void IdiomaticBox2D::Step(const std::vector<FChange>& Changes) {
    for (const FChange& Change : Changes) {
        Apply(Change);
    }
    m_World.Step(static_cast<float>(Engine::Time::FixedDeltaTime), 1, 1);
}

FPairs IdiomaticBox2D::GetTouching() {
    FPairs Touching;
    for (b2Contact* Contact = m_World.GetContactList(); Contact; Contact = Contact->GetNext()) {
        if (Contact->IsTouching()) {
            AddPair(Touching, Contact->GetFixtureA()->GetUserData().pointer,
                    Contact->GetFixtureB()->GetUserData().pointer);
        }
    }
    return Touching;
}

bool IdiomaticBox2D::ShouldCollide(b2Fixture* A, b2Fixture* B) {
    return m_Recording.CanTouch(A->GetUserData().pointer, B->GetUserData().pointer);
}

void IdiomaticBox2D::Apply(const FChange& Change) {
    const FPose& Pose = Change.To;
    if (m_bUnchanging[Change.Shape]) {
        // Such a shape has a single change, in the first step, so its fixture is added once and
        // never moved.
        AddFixture(*m_Scenery, Pose, Change.Shape, true);
        return;
    }
    b2Body*& Body = m_Bodies[Change.Shape];
    if (!Pose.IsSolid()) {
        if (Body) {
            // Disabling ends the body's contacts but keeps the body for when the shape returns.
            Body->SetEnabled(false);
        }
        return;
    }
    if (!Body) {
        b2BodyDef Definition;
        // Box2D makes contacts only where at least one body is dynamic. Without gravity and with
        // sensors alone, nothing but SetTransform moves these bodies.
        Definition.type = m_Recording.Shapes[Change.Shape].Body >= 0 ? b2_dynamicBody : b2_staticBody;
        Definition.allowSleep = false;
        Body = m_World.CreateBody(&Definition);
    }
    // A shape that was switched off comes from an empty pose, so it also gets a new fixture here.
    if (!Body->GetFixtureList() || !Pose.IsSameShape(Change.From)) {
        if (b2Fixture* Old = Body->GetFixtureList()) {
            Body->DestroyFixture(Old);
        }
        AddFixture(*Body, Pose, Change.Shape, false);
    }
    Body->SetTransform({Pose.Center.x, Pose.Center.y}, AngleOf(Pose));
    Body->SetEnabled(true);
}

void IdiomaticBox2D::AddFixture(b2Body& Body, const FPose& Pose, std::size_t Shape, bool bInPlace) {
    b2PolygonShape Box = Pose.MakeBox();
    b2CircleShape Circle = Pose.MakeCircle();
    if (bInPlace) {
        // The scenery body stays at the origin, so the pose goes into the shape itself.
        Box.SetAsBox(Pose.HalfSize.x, Pose.HalfSize.y, {Pose.Center.x, Pose.Center.y}, AngleOf(Pose));
        Box.m_radius = 0;
        Circle.m_p = {Pose.Center.x, Pose.Center.y};
    }
    b2FixtureDef Definition;
    Definition.shape = Pose.Radius > 0 ? static_cast<const b2Shape*>(&Circle) : &Box;
    Definition.isSensor = true;
    Definition.userData.pointer = Shape;
    Body.CreateFixture(&Definition);
}

}  // namespace Bench
