#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {
class Camera;
class Image;
}  // namespace Engine

namespace Gorvane {

class LifeTimer;

// A life bar on the HUD that follows the prop the player is draining.
class BreakableUI final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> Slider;
    // Marks where the hit points will be half a second later.
    Engine::Ref<Engine::Image> DecorSlider;
    // From the prop's screen point, in screen units.
    Engine::Vec3 Offset{0};
    // The prop shown, or null.
    Engine::Ref<Gorvane::LifeTimer> LifeTimer;
    Engine::Ref<Engine::Camera> Cam;
    // The box, around the parent's origin, that the bar is kept inside; sized by the first Set.
    float Height = 0;
    float Width = 0;

    // Links the bar and the prop both ways; any earlier link of either is dropped.
    void Show(Gorvane::LifeTimer& Shown);
    void Hide();
    // Both are shares of the prop's hit points.
    void Set(float HPLeftPercent, float HeroAttackPowerPercent);

protected:
    void Update() override;

private:
    void Unlink();
    void FitParent();
    // A local position moved inside the box.
    Engine::Vec3 ClampPos(const Engine::Vec3& Local) const;
};

}  // namespace Gorvane
