/*
 * Fades a covering overlay with tweens while a routine waits out the same time and then calls
 * back. Show, Hide and ShowHideOverlay each pass their routine to Play, which picks the content,
 * settles the duration and activates the object before starting it.
 */
#include "ui/framework/UILoaderBetween.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

using namespace Engine;

namespace Larkspur {

void UILoaderBetween::Show(FCallback FinishCallback, bool bHint) {
    Play(RunShow(std::move(FinishCallback)), bHint);
}

void UILoaderBetween::Hide(FCallback FinishCallback, bool bHint) {
    Play(RunHide(std::move(FinishCallback)), bHint);
}

void UILoaderBetween::ShowHideOverlay(FCallback ActionBetween, bool bHint) {
    Play(RunShowHide(std::move(ActionBetween)), bHint);
}

void UILoaderBetween::EnableFakeText() {
    if (UIWaitForPlayersText) {
        UIWaitForPlayersText->SetActive(true);
    }
}

void UILoaderBetween::SetTimeToShowHide() {
    // A duration set by the scene or a caller is kept; only the unset marker is replaced.
    if (timeToShowHide == UnsetTime) {
        timeToShowHide = DefaultTime;
    }
}

void UILoaderBetween::Awake() {
    GetTransform().SetAsLastSibling();
}

void UILoaderBetween::Play(Routine Fade, bool bHint) {
    if (NormalObject) {
        NormalObject->SetActive(!bHint);
    }
    if (HintObject) {
        HintObject->SetActive(bHint);
    }
    SetTimeToShowHide();
    // A finished hide leaves the object inactive, so it has to be woken before each fade.
    GetObject().SetActive(true);
    StartRoutine(std::move(Fade));
}

Routine UILoaderBetween::RunShow(FCallback FinishCallback) {
    for (Image* Picture : LoaderBcgrImages) {
        // Pictures that are switched off stay out of the fade in and keep their alpha.
        if (Picture->GetObject().IsActiveSelf()) {
            Picture->Color.A = 0;
            GetTransform().SetAsLastSibling();
            Tweens::Fade(*Picture, 1, timeToShowHide);
        }
    }
    if (CanvasGroup) {
        Tweens::Fade(*CanvasGroup, 1, timeToShowHide);
    }
    co_await WaitForSeconds(timeToShowHide);
    if (FinishCallback) {
        FinishCallback();
    }
}

Routine UILoaderBetween::RunHide(FCallback FinishCallback) {
    for (Image* Picture : LoaderBcgrImages) {
        // The fade out starts from opaque, even if no fade in came before.
        Picture->Color.A = 1;
        Tweens::Fade(*Picture, 0, timeToShowHide);
    }
    if (CanvasGroup) {
        Tweens::Fade(*CanvasGroup, 0, timeToShowHide);
    }
    co_await WaitForSeconds(timeToShowHide);
    // Deactivating comes before the callback; the other way round, a callback that shows the
    // overlay again would see it hidden at once.
    GetObject().SetActive(false);
    if (FinishCallback) {
        FinishCallback();
    }
}

Routine UILoaderBetween::RunShowHide(FCallback ActionBetween) {
    // The action serves as the finish callback of the fade in, so it runs under the opaque overlay
    // and the fade out follows it.
    co_await RunShow(std::move(ActionBetween));
    co_await RunHide(nullptr);
}

}  // namespace Larkspur
