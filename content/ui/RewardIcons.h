#pragma once

#include "foundation/pool/Pool.h"

namespace Gorvane::Content {

inline constexpr const char* AsyncRewardIconAddress = "UI/BP_UIResVFXAsync.prefab";

// The pool of flying reward icons, for a scene's pool manager.
Larkspur::Pool ResIconPool();
// Registers the icon template that is loaded by address.
void RegisterRewardIcons();

}  // namespace Gorvane::Content
