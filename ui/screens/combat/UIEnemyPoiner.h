#pragma once

#include "engine/core/Behaviour.h"

#include <cstdint>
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
    // All that the arrow's place and whether it shows depend on. The same to the bit, it gives the same outcome.
    struct FSight {
        std::uint64_t View = 0;
        Engine::Vec3 Enemy{0};
        Engine::Vec3 Player{0};
        Engine::Vec2 Screen{0};
        float Distance = 0;

        bool IsSameAs(const FSight& Other) const;
    };

    // Null while the arrow has nothing to show.
    const Engine::FCameraProjection* FindView() const;
    void ShowArrow(bool bShow);
    void PointAtEnemy(const Engine::FCameraProjection& View, const FSight& Sight, const Engine::Vec3& EnemyInView);

    Engine::Ref<Engine::Camera> Cam;
    Engine::Ref<Hero> HeroRef;
    Engine::Ref<Engine::Transform> PlayerTransform;
    // The size of the padded area.
    float SWidth = 0;
    float SHeight = 0;
    std::optional<int> m_ShownPower;
    // What the arrow was last shown or hidden for.
    std::optional<FSight> m_Sight;
    bool m_bOutOfSight = false;
};

}  // namespace Gorvane
