#pragma once

#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEvents.h"

namespace Larkspur {

// Press feedback: the button shrinks under the finger and springs back with an overshoot, on real time.
class ButtonAnimation : public Engine::Behaviour, public Engine::IPointerHandler {
public:
    float pressScalePerc = 0.95f;
    float pressDurationSec = 0.2f;
    float releaseScalePerc = 1.03f;
    float releaseDurationSec = 0.3f;
    // Rest at startScale instead of the scale found at creation.
    bool bSetStartScale = false;
    Engine::Vec3 startScale{0};
    // The component's own unless set.
    Engine::Ref<Engine::Transform> transformToScale;
    // Whether a release plays anything.
    bool isScaleUp = true;

    void SetStartScale(const Engine::Vec3& newStartScale) { _startScale = newStartScale; }
    bool IsTweeningInProgress() const { return _isTweeningInProgress; }

protected:
    void OnPointerExit(const Engine::FPointerEvent& Pointer) override;
    void Awake() override;
    void OnPointerDown(const Engine::FPointerEvent& Pointer) override;
    void OnPointerUp(const Engine::FPointerEvent& Pointer) override;
    virtual void PointerDown();
    virtual void PointerUp();
    void OnDestroy() override;

    void RunDownAnimation(const Engine::Vec3& Scale);
    void RunUpAnimation(bool isScaleUpParam, const Engine::Vec3& Scale);
    void KillTween();
    void OnTweenerComplete();

private:
    void Track(Engine::Tween Started);

    Engine::Vec3 _startScale{1};
    Engine::Tween _currentTween;
    bool _isDown = false;
    bool _isTweeningInProgress = false;
};

}  // namespace Larkspur
