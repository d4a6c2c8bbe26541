#pragma once

#include "content/ui/UiKit.h"

namespace Gorvane {
class UIHeroesChooser;
}

namespace Gorvane::Content {

// The lobby's scrolling row of hero cards, which is empty until it begins play.
UIHeroesChooser& BuildHeroCarousel(Engine::Object& Parent, const UiKit::FBox& Box);

}  // namespace Gorvane::Content
