/*
 * Fills a scoreboard row from a hero and slides the player's extra row in and out. Init must come
 * before Show, because a place below the top ones reads the score of the hero that Init stored.
 */
#include "ui/screens/combat/UIScoresStat.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "match/config/Configs.h"
#include "match/hero/Hero.h"

using namespace Engine;

namespace Gorvane {
namespace {

constexpr float SlideDuration = 0.3f;

}  // namespace

void UIScoresStat::Init(Hero& Shown) {
    Owner = &Shown;
    NameText->SetText(Shown.HeroName);
    UpdateScore();
    NameText->Color = ScoreText->Color = Configs::GetHeroUIColor(Shown.ID);
    PlayersFrame->SetActive(Shown.bIsPlayer());
}

void UIScoresStat::Show(int PlaceIndex) {
    const bool bBelowTop = PlaceIndex >= TopPlaces;
    if (bBelowTop) {
        UpdateScore();
        OrderText->SetNumber(PlaceIndex + 1);
    }
    // Only a change of side starts a slide, so repeated calls leave a running one alone.
    if (bShown != bBelowTop) {
        bShown = bBelowTop;
        Tweens::Kill(&GetTransform());
        Tweens::LocalMoveX(GetTransform(), bShown ? ShownX : HiddenX, SlideDuration);
    }
}

void UIScoresStat::UpdateScore() {
    ScoreText->SetNumber(Owner->PowerLvl);
}

}  // namespace Gorvane
