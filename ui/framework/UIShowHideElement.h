#pragma once

#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"

namespace Engine {
class RectTransform;
}

namespace Larkspur {

// A piece of the interface that slides between two anchored positions or scales between two scales, on real time.
class UIShowHideElement final : public Engine::Behaviour {
public:
    // The component's own unless set.
    Engine::Ref<Engine::RectTransform> RectTransform;
    bool bMove = false;
    Engine::Vec2 HiddenPosition{0};
    Engine::Vec2 ShownPosition{0};
    bool bScale = false;
    Engine::Vec3 HiddenScale{0};
    Engine::Vec3 ShownScale{1};
    float Duration = 0.3f;
    float Delay = 0;
    Engine::EEase Ease = Engine::DefaultEase;
    bool DisableAfterHide = true;

    // An element that both moves and scales only moves here; one that does neither gives an empty tween.
    // The flags make a moving element jump to the far end first.
    Engine::Tween Show(bool bFromHidden);
    void Hide(bool bFromShown);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::RectTransform& FindRect();
    Engine::Tween Paced(Engine::Tween Started) const;
};

}  // namespace Larkspur
