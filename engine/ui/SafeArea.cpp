/*
 * Turns the insets into shares of the screen once, on Awake: 100 pixels at the top of a 2000 pixel
 * high screen put the upper anchor at 0.95.
 */
#include "engine/ui/SafeArea.h"

#include "engine/core/Application.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void SafeArea::Awake() {
    const Vec2 Screen = Application::GetScreenSize();
    const FInsets& Insets = DeviceInsets;
    RectTransform& Rect = RectTransform::Of(GetObject());
    // Clears the size delta and the anchored position, which SetAnchors would keep.
    Rect.Stretch();
    Rect.SetAnchors(Vec2(Insets.Left, Insets.Bottom) / Screen, 1.f - Vec2(Insets.Right, Insets.Top) / Screen);
}

}  // namespace Engine
