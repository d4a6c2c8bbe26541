/*
 * Scrolls by moving the content; the scrolled width is not stored but measured from the left edges
 * of window and content. Drags and normalized positions both end in ScrollTo, which keeps the
 * content within its limits. The private helpers use Content untested, so their callers check it
 * first.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {

float ScrollRect::GetHorizontalNormalizedPosition() const {
    const float Hidden = Content ? GetHiddenWidth() : 0;
    return Hidden > 0 ? GetScrolledWidth() / Hidden : 0;
}

void ScrollRect::SetHorizontalNormalizedPosition(float Position) {
    if (Content) {
        ScrollTo(Position * GetHiddenWidth());
    }
}

void ScrollRect::OnDrag(const FPointerEvent& Pointer) {
    if (Content) {
        // Delta is in screen pixels and the content moves in local units, hence the division by
        // the scale.
        ScrollTo(GetScrolledWidth() - Pointer.Delta.x / GetTransform().GetScale().x);
    }
}

float ScrollRect::GetHiddenWidth() const {
    return std::max(Content->GetSize().x - RectTransform::Of(GetObject()).GetSize().x, 0.f);
}

float ScrollRect::GetScrolledWidth() const {
    const float ContentLeft = Content->GetTransform().GetLocalPosition().x + Content->GetRect().Min.x;
    return RectTransform::Of(GetObject()).GetRect().Min.x - ContentLeft;
}

void ScrollRect::ScrollTo(float ScrolledWidth) {
    // With 700 hidden and 650 scrolled, a request for 800 is cut to 700, and the shift of -50
    // moves the content left.
    const float Shift = GetScrolledWidth() - Clamp(ScrolledWidth, 0.f, GetHiddenWidth());
    Content->SetAnchoredPosition(Content->GetAnchoredPosition() + Vec2(Shift, 0));
}

}  // namespace Engine
