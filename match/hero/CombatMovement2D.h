#pragma once

#include "engine/core/Behaviour.h"
#include "engine/physics/Layers.h"

namespace Engine {
struct FRaycastHit2D;
}

namespace Gorvane {

class AIAgent;
class Hero;

// Steps a hero across the arena, slides it along the faces of props and turns it the way it travels.
class CombatMovement2D final : public Engine::Behaviour {
public:
    // A unit vector or zero for the player; the agent's velocity for a bot.
    Engine::Vec2 CurrentMoveDir{0};
    // Degrees between the look and travel directions.
    float LookMoveAngleDiff = 0;
    Engine::Vec2 LookAtDir{0};
    float Speed = 0;
    // The share of the remaining turn made in a second.
    float RotationSpeed = 0;
    bool Moving = false;
    // The last own step met a prop.
    bool bObstacleHit = false;
    // An agent moves the hero, which takes no steps of its own.
    bool bAIControlled = false;
    Engine::Ref<AIAgent> Agent;
    Engine::LayerMask MoveMask = 0;
    Engine::Ref<Engine::Transform> TrackMe;
    // In seconds since the level loaded; negative for no end.
    float TrackEndTime = -1;
    Engine::Vec2 ImpulseDirection{0};
    float ImpulseSpeed = 0;
    float ImpulseRemainedTime = 0;

    // Only the direction counts, not its length.
    void Move(Engine::Vec2 Direction);
    void InitAI(AIAgent* MyAgent);
    // A push on top of the hero's own travel.
    void Impulse(Engine::Vec2 Direction, float PushSpeed, float Duration);
    // Looks at a target for TrackTime seconds, or for good when that is negative. Track(nullptr, -1) lets go.
    void Track(Engine::Transform* TrackMeToSet, float TrackTime);
    bool HasTrackTarget() const { return TrackMe != nullptr; }

protected:
    void Start() override;
    void Update() override;

private:
    // The angles of a turn, which the same up and directions give again.
    struct FTurnAngles {
        Engine::Vec2 Up{0};
        Engine::Vec2 MoveDir{0};
        Engine::Vec2 LookDir{0};
        float ToMove = 0;
        float LookMoveDiff = 0;
    };

    // The way along a face of a slide, which the same approach, face and travel give again.
    struct FSlideWay {
        Engine::Vec2 Approach{0};
        Engine::Vec2 FaceAxis{0};
        Engine::Vec2 MoveDir{0};
        Engine::Vec2 Along{0};
    };

    Hero* FindRestorer() const;
    // The hero puts a bot back on its agent after this component's frame, which undoes the bot's own moves.
    bool IsPutBack() const;
    bool IsPushing() const;
    void UpdateLookDirection();
    void Travel(float DeltaTime, bool bMoveUndone);
    void Turn(float DeltaTime);
    // Of the hero's up to CurrentMoveDir and LookAtDir, measured anew only when one of them has changed.
    const FTurnAngles& MeasureTurn(Engine::Vec2 Up);
    void Push(float DeltaTime, bool bMoveUndone);
    // Only probes for a prop when the move would be undone.
    void Step(Engine::Vec2 Dir, float Offset, bool bMoveUndone);
    void Slide(const Engine::FRaycastHit2D& Hit, float MoveOffset);
    // CurrentMoveDir laid along the face, measured anew only when the approach, the face or the travel has changed.
    Engine::Vec2 MeasureSlide(Engine::Vec2 Approach, Engine::Vec2 FaceAxis);
    Engine::Vec2 GetPlanePosition() const;
    void Translate(Engine::Vec2 Offset);

    // The hero on this object, when its frame update comes after this one's.
    Engine::Ref<Hero> m_Restorer;
    FTurnAngles m_Turn;
    FSlideWay m_Slide;
};

}  // namespace Gorvane
