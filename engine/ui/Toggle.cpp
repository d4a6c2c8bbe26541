/*
 * Raises the event only on a change, and after storing it, so listeners already read the new
 * state.
 */
#include "engine/ui/Toggle.h"

namespace Engine {

void Toggle::SetOn(bool bOn) {
    if (m_bOn != bOn) {
        m_bOn = bOn;
        OnValueChanged.Raise(bOn);
    }
}

}  // namespace Engine
