#pragma once

#include <box2d/box2d.h>

// The yardstick of the physics benchmarks: a plain Box2D world that only detects overlaps.
class BareBox2D {
public:
    b2Body* AddBody(b2BodyType Type, b2Vec2 Position) {
        b2BodyDef Definition;
        Definition.type = Type;
        Definition.position = Position;
        Definition.allowSleep = Type == b2_staticBody;
        return m_World.CreateBody(&Definition);
    }

    // Replaces the body's shape. Bodies of one negative group ignore each other.
    static void SetSensor(b2Body& Body, const b2Shape& Shape, int16 Group = 0) {
        if (b2Fixture* Old = Body.GetFixtureList()) {
            Body.DestroyFixture(Old);
        }
        b2FixtureDef Definition;
        Definition.shape = &Shape;
        Definition.density = 1;
        Definition.isSensor = true;
        Definition.filter.groupIndex = Group;
        Body.CreateFixture(&Definition);
    }

    void Step(float Seconds) { m_World.Step(Seconds, 1, 1); }

private:
    b2World m_World{b2Vec2(0, 0)};
};
