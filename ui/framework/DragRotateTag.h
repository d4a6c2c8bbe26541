#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"

#include <functional>

namespace Engine {
class Camera;
}

namespace Larkspur {

// Turns a model while the player drags over it, and lets it coast to a stop afterwards.
class DragRotateTag final : public Engine::Behaviour, public Engine::IPointerHandler {
public:
    using OnFastRotation = Engine::Event<>::Callback;

    Engine::Event<> EventOnFastRotation;
    Engine::Vec3 RotationAxis{0, 1, 0};
    // Every press on this element counts as a press on the model, whether or not a ray hits the model.
    bool bUseCanvasRaycater = false;
    // The squared world distance from the press beyond which it is a drag.
    float ROTATE_THRESHOLD = 1;
    float RotationSpeed = 10;
    // Called for a tap on the model; may be empty.
    std::function<void()> OnPointerUpEvent;
    float FastRotationThreshold = 3500;

    void SetHeroVisual(Engine::Object* GO);
    bool CheckDragTreshold(float MoveDist) const { return ROTATE_THRESHOLD < MoveDist; }

protected:
    void Awake() override;
    void Update() override;

private:
    void OnPointerDown(const Engine::FPointerEvent& Pointer) override;
    void OnPointerUp(const Engine::FPointerEvent& Pointer) override;

    bool IsOverModel(Engine::Vec2 ScreenPoint) const;
    Engine::Vec3 ToWorld(Engine::Vec2 ScreenPoint) const;
    void FollowPointer();
    void CountTowardsFastRotation(float MoveDist);
    void Turn();

    Engine::Ref<Engine::Camera> Cam;
    Engine::Ref<Engine::Object> HeroVisual;
    Engine::Vec3 PrevMousePos{0};
    // Its x is the turn of this frame, in degrees.
    Engine::Vec3 DeltaPos{0};
    Engine::Vec3 ClickPos{0};
    // The last press was on the model.
    bool bRaycastHit = false;
    // The press has become a drag.
    bool bMoved = false;
    bool bPointerDown = false;
    float CummulativeDeltaPosX = 0;
    float LastRotationTime = 0;
};

}  // namespace Larkspur
