#pragma once

#include "engine/core/Behaviour.h"

#include <functional>
#include <vector>

namespace Engine {
class CanvasGroup;
class Image;
}  // namespace Engine

namespace Larkspur {

// The overlay that covers the screen between level scenes. It fades on game time.
class UILoaderBetween final : public Engine::Behaviour {
public:
    // May be empty.
    using FCallback = std::function<void()>;

    static constexpr float UnsetTime = -1;
    static constexpr float DefaultTime = 0.5f;

    // Seconds of each fade; UnsetTime becomes DefaultTime with the first one.
    float timeToShowHide = UnsetTime;
    std::vector<Engine::Ref<Engine::Image>> LoaderBcgrImages;
    Engine::Ref<Engine::CanvasGroup> CanvasGroup;
    Engine::Ref<Engine::Object> UIWaitForPlayersText;
    // The content without and with a hint.
    Engine::Ref<Engine::Object> NormalObject;
    Engine::Ref<Engine::Object> HintObject;

    void Show(FCallback FinishCallback, bool bHint);
    void Hide(FCallback FinishCallback, bool bHint);
    // Runs the action while the overlay is fully shown, between a fade in and a fade out.
    void ShowHideOverlay(FCallback ActionBetween, bool bHint);

    void EnableFakeText();
    void SetTimeToShowHide();

protected:
    void Awake() override;

private:
    void Play(Engine::Routine Fade, bool bHint);
    Engine::Routine RunShow(FCallback FinishCallback);
    Engine::Routine RunHide(FCallback FinishCallback);
    Engine::Routine RunShowHide(FCallback ActionBetween);
};

}  // namespace Larkspur
