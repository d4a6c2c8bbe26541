#pragma once

namespace Gorvane::Content {

// The template of one BreakableUI. Its parent should cover the screen, with its pivot in the middle.
inline constexpr const char* LifeBarAddress = "UI/BP_BreakableUI.prefab";

void RegisterLifeBar();

}  // namespace Gorvane::Content
