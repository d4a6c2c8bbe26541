#pragma once

namespace Gorvane::Content {

// Registers the template of every form of every hero.
void RegisterHeroLooks();

}  // namespace Gorvane::Content
