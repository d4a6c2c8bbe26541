/*
 * Fades a panel through the alpha of its CGroup and lets it take touches only between the end of
 * the fade-in and the start of the fade-out. The end of each fade calls OnShowFinish or
 * OnCloseFinish, so showing and closing finish with the animation.
 */
#include "ui/framework/BigPanel.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

using namespace Engine;

namespace Larkspur {
namespace {

constexpr float FadeDuration = 0.4f;

}  // namespace

void BigPanel::Start() {
    if (CloseButton) {
        CloseButton->OnClick.Add(this, &BigPanel::Close);
    }
}

void BigPanel::OnShowStart() {
    GetObject().SetActive(true);
    CGroup->bBlocksRaycasts = false;
    CGroup->Alpha = 0;
    Tweens::Fade(*CGroup, 1, FadeDuration).OnComplete([this] { OnShowFinish(); });
}

void BigPanel::OnShowFinish() {
    CGroup->bBlocksRaycasts = true;
    Panel::OnShowFinish();
}

void BigPanel::OnCloseStart() {
    CGroup->bBlocksRaycasts = false;
    Tweens::Fade(*CGroup, 0, FadeDuration).OnComplete([this] { OnCloseFinish(); });
    Panel::OnCloseStart();
}

}  // namespace Larkspur
