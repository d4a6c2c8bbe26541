/*
 * Runs one tween per boost, from empty to full over the time left, whose completion deactivates
 * the object.
 */
#include "ui/screens/combat/UIBoostTimer.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "foundation/util/ExtensionMethods.h"

using namespace Engine;
using Larkspur::ExtensionMethods;

namespace Gorvane {

void UIBoostTimer::ShowTimer(const FBoost& Boost) {
    SetAsNew();
    GetObject().SetActive(true);
    Tweens::Fill(*FillImage, 1, Boost.TimeLeft).OnComplete([this] { GetObject().SetActive(false); });
    // The type's numeric value indexes both lists, so Icons and Colors must follow the order of
    // EBoostType.
    const int Index = static_cast<int>(Boost.Type);
    IconImage->Sprite = ExtensionMethods::GetSafe(Icons, Index);
    BackgroundImage->Color = ExtensionMethods::GetSafe(Colors, Index);
}

void UIBoostTimer::SetAsNew() {
    Tweens::Kill(FillImage);
    FillImage->SetFillAmount(0);
}

}  // namespace Gorvane
