/*
 * Ranks the match's heroes by power and hands them to the scoreboard's rows. Init collects the
 * heroes once; a routine started in OnEnable then sorts the list and refills the rows every 1.5
 * seconds. That routine only waits until Init sets bPlaying, because activating the object can
 * start it before the list is complete.
 */
#include "ui/screens/combat/UIScores.h"

#include "match/ai/AIController.h"
#include "match/hero/Hero.h"
#include "match/modes/GameMode.h"
#include "ui/screens/combat/UIScoresStat.h"

#include <algorithm>

using namespace Engine;

namespace Gorvane {
namespace {

constexpr float SortInterval = 1.5f;

}  // namespace

void UIScores::Init() {
    GetObject().SetActive(true);
    const GameMode& Match = GameMode::I();
    for (const Ref<AIController>& Enemy : Match.GetEnemies()) {
        if (Enemy && Enemy->Hero && Enemy->Hero->ID > Hero::PlayerID) {
            AllHeroes.push_back(Enemy->Hero);
        }
    }
    FillRows();

    PlayerHero = Match.GetPlayerHero();
    AllHeroes.push_back(PlayerHero);
    ExtraScoresStat->Init(*PlayerHero);
    ExtraScoresStat->Show(UIScoresStat::TopPlaces);
    bPlaying = true;
}

void UIScores::OnEnable() {
    StartRoutine(KeepSorted());
}

Routine UIScores::KeepSorted() {
    const WaitForSeconds Interval = WaitForSecondsRealtime(SortInterval);
    while (true) {
        if (bPlaying) {
            Sort();
        }
        co_await Interval;
    }
}

void UIScores::Sort() {
    // Null entries go first, since the comparison below dereferences both sides.
    std::erase(AllHeroes, nullptr);
    // Equal powers go by ID, so rows do not swap back and forth.
    std::ranges::sort(AllHeroes, [](const Ref<Hero>& A, const Ref<Hero>& B) {
        return A->PowerLvl != B->PowerLvl ? A->PowerLvl > B->PowerLvl : A->ID < B->ID;
    });
    FillRows();
    const auto PlayerEntry = std::ranges::find(AllHeroes, PlayerHero.Get(), &Ref<Hero>::Get);
    // The place counts from 0, so a player ranked fourth gives 3, which brings the extra row into
    // view.
    ExtraScoresStat->Show(static_cast<int>(PlayerEntry - AllHeroes.begin()));
}

void UIScores::FillRows() {
    // Stops at the shorter list, so rows and heroes may differ in number.
    for (std::size_t Row = 0; Row < std::min(AllStats.size(), AllHeroes.size()); ++Row) {
        AllStats[Row]->Init(*AllHeroes[Row]);
    }
}

}  // namespace Gorvane
