#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

// A switch that every click flips.
class Toggle final : public Selectable {
public:
    Event<bool> OnValueChanged;

    bool IsOn() const { return m_bOn; }
    void SetOn(bool bOn);

private:
    void Activate() override { SetOn(!m_bOn); }

    bool m_bOn = false;
};

}  // namespace Engine
