/*
 * Tests a click when it arrives, walking from the object up through its parents, so one
 * CanvasGroup that is not interactable, on the object or above it, keeps Activate from running.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace Engine {

bool Selectable::AcceptsClicks() const {
    for (const Object* Each = &GetObject(); Each; Each = Each->GetParent()) {
        const CanvasGroup* Group = Each->GetComponent<CanvasGroup>();
        if (Group && !Group->bInteractable) {
            return false;
        }
    }
    return bEnabled && bInteractable && GetObject().IsActiveInHierarchy();
}

void Selectable::OnPointerClick(const FPointerEvent&) {
    if (AcceptsClicks()) {
        Activate();
    }
}

}  // namespace Engine
