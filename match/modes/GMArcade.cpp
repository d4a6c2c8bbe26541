/*
 * Adds bots to the shared match flow: they are generated once the base has created the player, and
 * those the player kills are counted on screen. The end of generation and the end of the countdown
 * both lead to TriggerStartMovingForAI, which acts on the later of the two. At game over in Arcade
 * the fighters are ranked by power, and the reward made from that goes into CombatReward before
 * the base class adds the gold and shows the results.
 */
#include "match/modes/GMArcade.h"

#include "engine/prefs/Prefs.h"
#include "match/ai/AIController.h"
#include "match/ai/EnemiesGenerator.h"
#include "match/arena/Environment.h"
#include "match/config/Configs.h"
#include "match/hero/Hero.h"
#include "match/instance/GameInstance.h"
#include "match/profile/User.h"
#include "ui/screens/combat/UICombat.h"

#include <algorithm>

namespace Gorvane {

using namespace Engine;

namespace {

// Bots leave a new player alone, and grow bolder with the games played.
constexpr int GamesBeforeAttacks = 2;
constexpr int GamesBeforeFullAttacks = 5;
constexpr float MildAttackDesire = 0.5f;
constexpr float FullAttackDesire = 0.9f;

Hero* FindHero(const AIController* Enemy) {
    return Enemy ? Enemy->Hero.Get() : nullptr;
}

FWinStat MakeRow(const Hero& Fighter) {
    return {Fighter.HeroName, Fighter.PowerLvl, Fighter.ID};
}

}  // namespace

void GMArcade::OnEnvironmentLoaded() {
    StartRoutine(Environment->SubscribeToBreakEvents());
    GameMode::OnEnvironmentLoaded();
}

void GMArcade::CreatePlayers() {
    // The base call sets Config, which GenerateEnemies hands to the generator.
    GameMode::CreatePlayers();
    StartRoutine(GenerateEnemies());
}

Routine GMArcade::GenerateEnemies() {
    EnemiesGenerator = &GetObject().AddComponent<Gorvane::EnemiesGenerator>();
    Routine Generation = EnemiesGenerator->Generate(Config, HeroesParent, AIParent, CombatUI, GMType);
    // Subscribing walks the list of bots, so it has to wait until the generator has finished.
    co_await Generation;
    SubscribeToHeroDead(true);
    TriggerStartMovingForAI();
}

void GMArcade::OnHelperOff() {
    GameMode::OnHelperOff();
    bHelperIsOff = true;
    TriggerStartMovingForAI();
}

void GMArcade::TriggerStartMovingForAI() {
    if (!EnemiesGenerator->bInitialized || !bHelperIsOff || bTriggeredAIToStartMoving) {
        return;
    }
    // Both callers can arrive with the conditions met; the flag lets OnStartMoving go out to the
    // bots once.
    bTriggeredAIToStartMoving = true;
    for (AIController* Enemy : GetEnemies()) {
        if (Enemy) {
            Enemy->OnStartMoving();
        }
    }
}

std::span<const Ref<AIController>> GMArcade::GetEnemies() const {
    if (!EnemiesGenerator) {
        return {};
    }
    return EnemiesGenerator->EnemiesList;
}

float GMArcade::GetAttackDesirePercent() const {
    const int GamesPlayed = GameInstance::I().User->Data.GamesPlayed;
    if (GamesPlayed >= GamesBeforeFullAttacks) {
        return FullAttackDesire;
    }
    // With 0 or 1 games played the result is 0, with 2 to 4 it is 0.5, and from 5 on 0.9.
    return GamesPlayed < GamesBeforeAttacks ? 0 : MildAttackDesire;
}

void GMArcade::SubscribeToHeroDead(bool bSub) {
    // The list is empty before generation, so OnDestroy can call this for a match that was never
    // started.
    for (const AIController* Enemy : GetEnemies()) {
        Hero* EnemyHero = FindHero(Enemy);
        if (!EnemyHero) {
            continue;
        }
        if (bSub) {
            EnemyHero->Hero_OnHeroDead.Add(this, &GMArcade::Hero_OnHeroDead);
        } else {
            EnemyHero->Hero_OnHeroDead.Remove(this);
        }
    }
}

void GMArcade::Hero_OnHeroDead(Hero& /*EnemyHero*/, bool bKilledByPlayer) {
    if (bKilledByPlayer) {
        CombatUI->UpdateKillsCount(++PlayerKillsCount);
    }
}

void GMArcade::HandleGameOver(bool bIsTimeOut) {
    // Stars, best score and gold reach the disk as one.
    const Prefs::Batch Together;
    // A derived mode with another GMType fills CombatReward itself, and building one here would
    // overwrite it.
    if (GMType == EGameMode::ARCADE) {
        BuildRewardAndCreditStars();
    }
    GameMode::HandleGameOver(bIsTimeOut);
}

void GMArcade::BuildRewardAndCreditStars() {
    const int Power = GetPlayerHero()->PowerLvl;
    FStatsTable Table = CreateStatsTable();
    // Moving the rows out leaves PlayerPlace intact. It counts from 0 and the places for stars
    // from 1, hence the added 1.
    CombatReward = {.WinStatsList = std::move(Table.Rows),
                    .GoldAmount = GMConfigSO::GetRewardAmount(Power),
                    .PlayerHeroPercentage = GetHeroPercentByTime(),
                    .PlayerStars = Configs::GetStarsByPlace(Table.PlayerPlace + 1)};

    GameInstance& Game = GameInstance::I();
    Game.User->Inv->AddRating(CombatReward->PlayerStars);
    Game.SaveBestScore_Arcade(Power);
}

int GMArcade::GetHeroPercentByTime() const {
    return Config->GetHeroPercent(GetGameTime() / Config->GameTime);
}

GMArcade::FStatsTable GMArcade::CreateStatsTable() const {
    std::vector<FWinStat> Rows;
    for (const AIController* Enemy : GetEnemies()) {
        if (const Hero* EnemyHero = FindHero(Enemy)) {
            Rows.push_back(MakeRow(*EnemyHero));
        }
    }
    Rows.push_back(MakeRow(*GetPlayerHero()));
    // The sort is stable and the player's row was added last, so ties go to the bots: with bots at
    // 50 and 30 and the player at 50, the player's index is 1.
    std::ranges::stable_sort(Rows, std::greater(), &FWinStat::HeroPowerLvl);

    const int Place = static_cast<int>(std::ranges::find(Rows, Hero::PlayerID, &FWinStat::HeroID) - Rows.begin());
    return {std::move(Rows), Place};
}

}  // namespace Gorvane
