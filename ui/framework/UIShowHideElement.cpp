/*
 * Animates an interface piece in and out with tweens that take their easing, delay and clock from
 * Paced. Show activates the object first; Hide can deactivate it once its tween completes.
 */
#include "ui/framework/UIShowHideElement.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

using namespace Engine;

namespace Larkspur {

Tween UIShowHideElement::Show(bool bFromHidden) {
    Engine::RectTransform& Rect = FindRect();
    // A slide left over from Hide would otherwise keep pulling towards HiddenPosition and then
    // switch the object off.
    Tweens::Kill(&Rect);
    GetObject().SetActive(true);
    if (bMove) {
        if (bFromHidden) {
            Rect.SetAnchoredPosition(HiddenPosition);
        }
        return Paced(Tweens::AnchoredMove(Rect, ShownPosition, Duration));
    }
    return bScale ? Paced(Tweens::Scale(Rect.GetTransform(), ShownScale, Duration)) : Tween();
}

void UIShowHideElement::Hide(bool bFromShown) {
    Engine::RectTransform& Rect = FindRect();
    // The component may be destroyed before the tween ends, hence the Ref and its test.
    const auto Finish = [Self = Ref(this)] {
        if (Self && Self->DisableAfterHide) {
            Self->GetObject().SetActive(false);
        }
    };
    if (bMove) {
        if (bFromShown) {
            Rect.SetAnchoredPosition(ShownPosition);
        }
        Paced(Tweens::AnchoredMove(Rect, HiddenPosition, Duration)).OnComplete(Finish);
    }
    if (bScale) {
        Paced(Tweens::Scale(Rect.GetTransform(), HiddenScale, Duration)).OnComplete(Finish);
    }
}

void UIShowHideElement::Awake() {
    FindRect();
}

void UIShowHideElement::OnDestroy() {
    Tweens::Kill(RectTransform);
}

// Looks the rect up on first use and keeps it, so Show and Hide do not depend on Awake having run.
Engine::RectTransform& UIShowHideElement::FindRect() {
    if (!RectTransform) {
        RectTransform = &Engine::RectTransform::Of(GetObject());
    }
    return *RectTransform;
}

Tween UIShowHideElement::Paced(Tween Started) const {
    return Started.SetEase(Ease).SetDelay(Delay).SetClock(EClock::Unscaled);
}

}  // namespace Larkspur
