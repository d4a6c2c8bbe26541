#include "content/Content.h"

#include "content/heroes/HeroLooks.h"
#include "content/modes/ModeTemplates.h"
#include "content/props/BoostPickUps.h"
#include "content/props/LifeBar.h"
#include "content/scenes/Scenes.h"

namespace Gorvane::Content {

void Register() {
    RegisterBoostPickUps();
    RegisterLifeBar();
    RegisterScenes();
    RegisterHeroLooks();
    RegisterModeTemplates();
}

}  // namespace Gorvane::Content
