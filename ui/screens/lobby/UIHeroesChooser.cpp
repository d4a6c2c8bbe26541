/*
 * Builds the lobby's hero cards and scrolls the carousel to the newest one unlocked. Each card
 * gets a callback that, on its unlocking, scrolls to it and starts progress on its neighbour. A
 * card's index is also its child index under Parent, so the children must keep the order of the
 * hero list.
 */
#include "ui/screens/lobby/UIHeroesChooser.h"

#include "engine/tween/Tweens.h"
#include "match/config/Configs.h"
#include "match/instance/GameInstance.h"
#include "match/profile/User.h"
#include "ui/screens/lobby/UIHeroView.h"

using namespace Engine;

namespace Gorvane {
namespace {

constexpr float ScrollDelay = 0.05f;
constexpr float UnlockScrollDuration = 0.3f;

}  // namespace

void UIHeroesChooser::BeginPlay() {
    const FUser& Profile = GameInstance::I().User->Data;
    int Index = 0;
    for (const FHero& Each : Configs::GetHeroes()) {
        UIHeroView& Card = *Object::Instantiate(HeroViewPrefab, Parent).GetComponent<UIHeroView>();
        Card.Init(Each.UID, Profile, Index++, [this](int Unlocked) { OnViewUnlocked(Unlocked); });
    }
    ScrollToCard(Profile.OpenedSkinIdx, 0);
}

void UIHeroesChooser::OnViewUnlocked(int IdxUnlocked) {
    ScrollToCard(IdxUnlocked, UnlockScrollDuration);
    // The last hero has no next card to start.
    if (IdxUnlocked + 1 < Parent->GetChildCount()) {
        Parent->GetChild(IdxUnlocked + 1).GetComponent<UIHeroView>()->SetOpeningNow(0);
    }
}

void UIHeroesChooser::ScrollToCard(int Index, float Duration) {
    if (const int Cards = Parent->GetChildCount(); Cards > 0) {
        // With ten cards, index 3 scrolls to 0.3.
        const float Position = static_cast<float>(Index) / static_cast<float>(Cards);
        Tweens::ScrollHorizontal(*ScrollRect, Position, Duration).SetDelay(ScrollDelay);
    }
}

}  // namespace Gorvane
