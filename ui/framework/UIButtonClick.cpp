/*
 * Finds the button on awake, then connects and disconnects its click as the object is enabled and
 * disabled.
 */
#include "ui/framework/UIButtonClick.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"

using namespace Engine;

namespace Larkspur {

void UIButtonClick::OnAwakeRoutine() {
    MyButton = GetComponent<Button>();
}

void UIButtonClick::OnButtonClick() {
    Log::Warning("Implement method in inherited scripts...", &GetObject());
}

void UIButtonClick::ToggleClickListener(bool bOn) {
    // Assigning an empty connection drops the held one, which is how switching off works.
    m_ClickListener = bOn && MyButton ? MyButton->OnClick.Add(this, &UIButtonClick::OnButtonClick) : Connection();
}

}  // namespace Larkspur
