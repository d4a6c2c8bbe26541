/*
 * Fills one row of the ranking and grows it in from nothing. Delay serves as a duration per place:
 * at its default of 0.1, place 3 takes 0.3 seconds.
 */
#include "ui/screens/results/UIWinStatView.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "match/config/Configs.h"
#include "match/modes/FReward.h"

#include <fmt/format.h>

using namespace Engine;

namespace Gorvane {

void UIWinStatView::Init(const FWinStat& Stat, int Place) {
    NameAndScoreText->Color = Configs::GetHeroUIColor(Stat.HeroID);
    NameAndScoreText->SetText(fmt::format("{} - {}", Stat.HeroPowerLvl, Stat.HeroUID));
    PlaceText->SetNumber(Place);
    StarsText->SetNumber(Configs::GetStarsByPlace(Place));
    GetTransform().SetLocalScale(Vec3(0));
    Tweens::Scale(GetTransform(), 1, Delay * static_cast<float>(Place));
}

}  // namespace Gorvane
