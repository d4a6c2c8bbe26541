#include "content/Content.h"

#include "content/modes/ModeTemplates.h"
#include "content/props/BoostPickUps.h"
#include "content/props/LifeBar.h"
#include "content/scenes/Scenes.h"

namespace Gorvane::Content {

void Register() {
    RegisterBoostPickUps();
    RegisterLifeBar();
    RegisterScenes();
    RegisterModeTemplates();
}

}  // namespace Gorvane::Content
