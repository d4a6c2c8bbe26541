/*
 * Animates a popup by tweens and ends each animation through a completion callback. Opening fades
 * the backdrop in and punches the frame; closing fades it out and shrinks the frame, while a
 * separate timer decides when the close is over. The content is blocked from the start of either
 * animation and freed when an opening finishes.
 */
#include "ui/framework/PopupPanel.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/pool/PoolExtensionMethods.h"

using namespace Engine;

namespace Larkspur {
namespace {

constexpr float DimDuration = 0.3f;
constexpr float ShowDuration = 0.5f;
constexpr Vec3 PunchStrength{0.2f, 0.2f, 0};
constexpr int PunchVibrato = 3;
constexpr float PunchElasticity = 1;

constexpr float CloseDuration = 0.6f;
constexpr float ShrinkDuration = 0.4f;
constexpr Vec3 ShrunkScale{0, 0, 1};

}  // namespace

void PopupPanel::Start() {
    if (CloseButton) {
        CloseButton->OnClick.Add(this, &PopupPanel::Close);
    }
}

void PopupPanel::OnDestroy() {
    StopTweens();
}

void PopupPanel::OnShowStart() {
    // In a long frame a close can finish ahead of its tweens, which would then shrink the reopened popup to nothing.
    StopTweens();
    GetObject().SetActive(true);
    SetContentTouchable(false);
    if (Background) {
        Background->Color.A = 0;
        Tweens::Fade(*Background, BackgroundAlpha, DimDuration).SetClock(EClock::Unscaled);
    }
    // Without a frame there is no punch tween to report completion, so a delayed call of the same
    // length ends the opening instead.
    const auto Finish = [this] { OnShowFinish(); };
    if (!ScalableRect) {
        Tweens::DelayedCall(*this, ShowDuration, Finish);
        return;
    }
    Transform& Frame = ScalableRect->GetTransform();
    // The last close shrank the frame to zero, and a punch needs the full size to start from.
    Frame.SetLocalScale(Vec3(1));
    Tweens::PunchScale(Frame, PunchStrength, ShowDuration, PunchVibrato, PunchElasticity)
        .SetClock(EClock::Unscaled)
        .OnComplete(Finish);
}

void PopupPanel::OnShowFinish() {
    SetContentTouchable(true);
    Panel::OnShowFinish();
}

void PopupPanel::OnCloseStart() {
    SetContentTouchable(false);
    // A punch left on the frame would compete with the shrink for its scale.
    Tweens::Kill(ScalableRect);
    if (Background) {
        Tweens::Fade(*Background, 0, CloseDuration).SetClock(EClock::Unscaled);
    }
    // The timer matches the backdrop's 0.6 seconds, not the 0.4 of the shrink, so the fade is
    // complete before the popup goes.
    Tweens::DelayedCall(*this, CloseDuration, [this] { OnCloseFinish(); }).SetClock(EClock::Unscaled);
    if (ScalableRect) {
        Tweens::Scale(ScalableRect->GetTransform(), ShrunkScale, ShrinkDuration)
            .SetEase(EEase::InBack)
            .SetClock(EClock::Unscaled);
    }
    Panel::OnCloseStart();
}

void PopupPanel::OnCloseFinish() {
    // Listeners run in here, before the object is released or hidden, which is why the shown state
    // is tested again afterwards.
    Panel::OnCloseFinish();
    if (DeleteOnClose) {
        PoolExtensionMethods::ADestroy(&GetObject());
    } else if (!IsShown()) {  // a listener may have shown it again already
        GetObject().SetActive(false);
    }
}

void PopupPanel::StopTweens() {
    Tweens::Kill(ScalableRect);
    Tweens::Kill(Background);
}

void PopupPanel::SetContentTouchable(bool bTouchable) {
    if (InnerCGroup) {
        InnerCGroup->bBlocksRaycasts = bTouchable;
    }
}

}  // namespace Larkspur
