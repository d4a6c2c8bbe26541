#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

class RectTransform;

// A window, the size of its object's rectangle, on content that scrolls sideways under a dragging finger.
// What lies outside the window cannot be touched.
class ScrollRect final : public Component, public IDragHandler {
public:
    // A direct child.
    Ref<RectTransform> Content;

    // 0 shows the content's left end and 1 its right end. Content that fits the window stays at 0.
    float GetHorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float Position);

private:
    void OnDrag(const FPointerEvent& Pointer) override;

    float GetHiddenWidth() const;
    float GetScrolledWidth() const;
    void ScrollTo(float ScrolledWidth);
};

}  // namespace Engine
