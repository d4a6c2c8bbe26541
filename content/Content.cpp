/*
 * Runs the registration function of each group of content in turn; a new group with such a
 * function needs its own call in this list.
 */
#include "content/Content.h"

#include "content/bots/Bots.h"
#include "content/heroes/HeroLooks.h"
#include "content/modes/ModeTemplates.h"
#include "content/props/BoostPickUps.h"
#include "content/props/LifeBar.h"
#include "content/scenes/Scenes.h"
#include "content/services/ServiceObjects.h"
#include "content/ui/RewardIcons.h"
#include "content/ui/Toasts.h"

namespace Gorvane::Content {

void Register() {
    RegisterBoostPickUps();
    RegisterLifeBar();
    RegisterRewardIcons();
    RegisterScenes();
    RegisterHeroLooks();
    RegisterToasts();
    RegisterServiceTemplates();
    RegisterModeTemplates();
    RegisterBots();
}

}  // namespace Gorvane::Content
