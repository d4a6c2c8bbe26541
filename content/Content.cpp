#include "content/Content.h"

#include "content/modes/ModeTemplates.h"
#include "content/scenes/Scenes.h"

namespace Gorvane::Content {

void Register() {
    RegisterScenes();
    RegisterModeTemplates();
}

}  // namespace Gorvane::Content
