#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

// A control that reports its clicks.
class Button final : public Selectable {
public:
    Event<> OnClick;

private:
    void Activate() override { OnClick.Raise(); }
};

}  // namespace Engine
