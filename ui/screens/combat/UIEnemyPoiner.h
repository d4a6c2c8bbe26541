#pragma once

#include "engine/core/Behaviour.h"

#include <optional>

namespace Engine {
class Camera;
struct FCameraProjection;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Gorvane {

class CamFOV;
class Hero;

// An arrow at the edge of the screen that points at an enemy out of sight and shows its power.
class UIEnemyPoiner final : public Engine::Behaviour {
public:
    // On a child object, so that this component goes on running while the arrow is hidden.
    Engine::Ref<Engine::Image> ArrowImage;
    // The area that the arrow moves in, around its centre.
    Engine::Ref<Engine::RectTransform> Parent;
    Engine::Ref<Engine::Text> PowerAmountText;
    // Lies under the arrow and carries an image.
    Engine::Ref<Engine::Transform> CircleWithText;
    float ScreenPaddingPercent = 0.1f;
    Engine::Ref<CamFOV> camFOV;

    void BeginPlay(Hero& Enemy, Engine::Transform& Player);

    // Where the ray from the area's centre through the point meets the padded edge.
    Engine::Vec2 ClampPos(Engine::Vec2 Point) const;
    // The turn about z that takes +x along the direction; none for a nearly zero one.
    static Engine::Quat TurnTowards(Engine::Vec2 Direction);

protected:
    void Awake() override;
    void Update() override;

private:
    // Null while the arrow has nothing to show.
    const Engine::FCameraProjection* FindView() const;
    void ShowArrow(bool bShow);
    void PointAtEnemy(const Engine::FCameraProjection& View, const Engine::Vec3& Enemy);

    Engine::Ref<Engine::Camera> Cam;
    Engine::Ref<Hero> HeroRef;
    Engine::Ref<Engine::Transform> PlayerTransform;
    // The size of the padded area.
    float SWidth = 0;
    float SHeight = 0;
    std::optional<int> m_ShownPower;
    // The screen point that the arrow was last turned to.
    std::optional<Engine::Vec2> m_PointedAt;
};

}  // namespace Gorvane
