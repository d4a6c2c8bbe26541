#pragma once

#include "engine/ui/Text.h"

namespace Gorvane {

// Shows an amount of a resource.
class UIResView final : public Engine::Component {
public:
    Engine::Ref<Engine::Text> m_resAmountText;

    void SetText(int a_amount) { m_resAmountText->SetNumber(a_amount); }
};

}  // namespace Gorvane
