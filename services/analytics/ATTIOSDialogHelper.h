#pragma once

#include "engine/core/Component.h"

namespace Brenvik {

// Stands for the other phone platform's tracking dialog; on this platform it does nothing.
class ATTIOSDialogHelper final : public Engine::Component {};

}  // namespace Brenvik
