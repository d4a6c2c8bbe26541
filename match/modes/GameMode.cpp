/*
 * Carries a match from the lobby to its results. OnLoaded finds the arena and places the hero;
 * StartGame sets up the camera, the panel, the players and the countdown, whose end starts the
 * clock through OnHelperOff. At zero the clock only brings up the time-out panel. Endings go
 * through HandleGameOver, which reads CombatReward, so a mode has to fill it first. The seconds
 * left are kept in m_gameTime and not in the routine, which lets the clock be stopped and
 * restarted without losing them.
 */
#include "match/modes/GameMode.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "foundation/util/Helpers.h"
#include "match/arena/Environment.h"
#include "match/boosts/BoostsFactory.h"
#include "match/camera/CamFOV.h"
#include "match/camera/CamShake.h"
#include "match/camera/CamTransparentRay.h"
#include "match/config/Configs.h"
#include "match/hero/CombatMovement2D.h"
#include "match/hero/Hero.h"
#include "match/hero/HeroVisuals.h"
#include "match/hero/PlayerController.h"
#include "match/instance/GameInstance.h"
#include "match/profile/User.h"
#include "meta/craft/CraftMachine.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/screens/combat/UICombat.h"
#include "ui/screens/combat/UIPreCombatHelper.h"

#include <algorithm>
#include <utility>

namespace Gorvane {

using namespace Engine;

namespace {

// A new player's first games have a fixed length.
constexpr int FirstGamesCount = 3;
constexpr float FirstGamesSeconds = 60;
constexpr float FirstDestroyGamesSeconds = 80;

// The warning starts this long before the interstitial cooldown is over.
constexpr float HalftimeLeadSeconds = 2;
constexpr float HalftimeWarningSeconds = 3;

constexpr float RevivePowerFactor = 1.6f;
constexpr int MinRevivePower = 65;
constexpr int MaxRevivePower = 1000;
constexpr int MinBotRevivePower = 10;

constexpr Vec3 FacingTheCamera{0, 0, 180};

}  // namespace

void GameMode::OnLoaded() {
    Environment = Object::FindFirstOfType<Gorvane::Environment>(EInactive::Include);
    // The lobby's settings show the camera mode before any match has started.
    ApplyCameraSetting();
    User& Player = *GameInstance::I().User;
    Player.ValidateNewSkin();
    ChangeLobbyVisual(Player.Data.UnitData.HeroUID);
    OnEnvironmentLoaded();
}

void GameMode::OnEnvironmentLoaded() {
    if (Environment->BreakablesParent) {
        BreakablesParent = Environment->BreakablesParent;
    }
    PlayerController->SetPosition(Environment->GetPlayerPosition());
    GetPlayerHero()->GetTransform().SetLocalEulerAngles(FacingTheCamera);
    GameInstance::I().HideLoaderAtStart();
}

void GameMode::StartGame() {
    // Set before the countdown begins, because RunClock reads it as soon as OnHelperOff starts the
    // clock.
    m_gameTime = GetMatchLength();

    ApplyCameraSetting();
    CamFOV->SetEnabled(true);
    CamFOV->SwitchCams(true);

    CombatUI->BeginPlay(*GetPlayerHero());
    CombatUI->GetObject().SetActive(true);
    CreatePlayers();
    if (BoostsFactory) {
        BoostsFactory->BeginPlay();
    }
    StartRoutine(CombatUI->UIPreCombatHelper->TimerCoroutine([this] { OnHelperOff(); }));
    const Camera* View = Helpers::Camera();
    CamTransparentRay->BeginPlay(PlayerController->GetTransform(), View ? &View->GetTransform() : nullptr);
    Environment->OnStartGame();
    // A cooldown of 30 gives 28; one of 2 or less gives zero or below, which RunClock takes as no
    // halftimes.
    m_interDelay = static_cast<float>(Brenvik::AdsManager::GetCooldownBetweenInters()) - HalftimeLeadSeconds;
    craftMachine->BeginPlay();

    bRunning = true;
    BrenvikAnalytics::AnalyticsManager::CustomEvent("level_start");
}

float GameMode::GetMatchLength() const {
    // With 0, 1 or 2 games played the length is fixed, 80 seconds in Destroy and 60 in the other
    // modes; from 3 on the configs decide.
    if (GameInstance::I().User->Data.GamesPlayed >= FirstGamesCount) {
        return Configs::GetGameTime(GMType);
    }
    return GMType == EGameMode::DESTROY ? FirstDestroyGamesSeconds : FirstGamesSeconds;
}

void GameMode::CreatePlayers() {
    Config = Configs::GetGMConfig(GMType);
    if (!Config) {
        // A default config stands in for a missing one, so code that reads Config later needs no
        // null test.
        Config = std::make_shared<GMConfigSO>();
    }
    Hero& PlayerHero = *GetPlayerHero();
    PlayerController->BeginPlay(PlayerHero);
    PlayerHero.BeginPlay(GameInstance::I().ActiveUnitData, *PlayerController, Hero::PlayerID);
    PlayerController->Revive();
}

void GameMode::OnHelperOff() {
    GetPlayerHero()->OnHelperOff();
    RestartClock();
}

void GameMode::RestartClock() {
    // Two clocks running at once would each take a second off m_gameTime, so the old one is
    // stopped first.
    TimerC.Stop();
    TimerC = StartRoutine(RunClock());
}

Routine GameMode::RunClock() {
    const WaitForSeconds OneSecond(1);
    while (m_gameTime > 0) {
        CombatUI->UpdateTimer(m_gameTime);
        co_await OneSecond;
        m_gameTime -= 1;
        m_timePassed += 1;
        // A cooldown too short to announce a break in means no halftimes.
        if (m_interDelay > 0 && m_timePassed >= m_interDelay) {
            CombatUI->ShowHalftimeSoonPanel(HalftimeWarningSeconds);
            // Starting below zero leaves room for the warning itself: with m_interDelay at 28, the
            // first warning comes after 28 seconds and the next one 31 seconds later.
            m_timePassed = -HalftimeWarningSeconds;
        }
    }
    // The match is not ended here: GameOverOnTimeOut does that, or AddExtraTime lets play go on.
    if (bRunning) {
        CombatUI->ShowTimeOut();
    }
}

// A running clock picks up the added seconds by itself. Once it has reached zero its loop is over,
// and only a restart makes the new time count down.
void GameMode::AddExtraTime(float SecondsToAdd, bool bRestartCoroutine) {
    m_gameTime += SecondsToAdd;
    if (bRestartCoroutine) {
        RestartClock();
    }
}

bool GameMode::HaveTimeForInter() const {
    return bRunning && m_gameTime > 1 && !CombatUI->IsGameOverPanelActive();
}

void GameMode::PauseGame(bool bPause) {
    Time::SetTimeScale(bPause ? 0.f : 1.f);
}

void GameMode::GameOverOnTimeOut() {
    if (!bRunning) {
        return;
    }
    HandlePlayerWin();
    HandleGameOver(true);
}

void GameMode::HandlePlayerWin() {
    PlayerController->MovementComp->SetEnabled(false);
    GetPlayerHero()->HandleWin();
}

void GameMode::HandleGameOver(bool bIsTimeOut) {
    // An empty reward keeps the reads below valid and pays no gold.
    if (!CombatReward) {
        CombatReward.emplace();
        Log::Error("NULL REWARDS MUST NOT BE!");
    }
    if (CombatReward->GoldAmount > 0) {
        GameInstance::I().User->Inv->AddGold(CombatReward->GoldAmount);
    }
    StopGameProcess();
    StartRoutine(CombatUI->ShowGameOver(bIsTimeOut, *CombatReward));
    bRunning = false;
}

void GameMode::StopGameProcess() {
    // TimerC is emptied before the old routine is stopped, so it no longer refers to that routine.
    std::exchange(TimerC, {}).Stop();
}

Hero* GameMode::GetPlayerHero() const {
    return PlayerController ? PlayerController->Hero.Get() : nullptr;
}

void GameMode::RevivePlayerBigger() {
    PlayerController->Revive();
    // Game over cleared this flag; RunClock would not bring up the time-out panel without it. The
    // clock then goes on from the seconds that were left.
    bRunning = true;
    CombatUI->OnRevive();
    Hero& PlayerHero = *GetPlayerHero();
    PlayerHero.AddPower(GetReviveAdditionalPower(PlayerHero.PowerLvl), false);
    RestartClock();
}

int GameMode::GetReviveAdditionalPower(int HeroPowerLvl) {
    // Power 20 gives 32, which is raised to 65; 100 gives 160; 900 gives 1440, which is cut to
    // 1000.
    return Clamp(FloorToInt(static_cast<float>(HeroPowerLvl) * RevivePowerFactor), MinRevivePower, MaxRevivePower);
}

void GameMode::DoubleSize() {
    GetPlayerHero()->DoubleSize();
}

void GameMode::ChangeLobbyVisual(const std::string& HeroUID) {
    HeroVisuals& Visuals = *GetPlayerHero()->HeroVisuals;
    Visuals.StartRoutine(Visuals.LoadVisualForHero(HeroVisuals::GetLookID(HeroUID, 1)));
}

GameMode::FReviveData GameMode::GenerateDataByPlayerData() const {
    const int PlayerPower = GetPlayerHero()->PowerLvl;
    const float MinSpeed = Configs::GetSpeedValues().x;
    // The lower bound must not pass the upper one: a player at 50 gives a range from 10 to 50, one
    // at 6 a range from 6 to 6. The speed bounds are kept in order the same way.
    return {.Power = Random::Range(std::min(MinBotRevivePower, PlayerPower), PlayerPower),
            .Speed = Random::Range(MinSpeed, std::max(MinSpeed, PlayerController->MovementComp->Speed))};
}

void GameMode::ApplyCameraSetting() {
    SetCamFOVMode(Prefs::GetInt(TopdownKey, 1) == 1);
}

void GameMode::SetCamFOVMode(bool bTopdown) {
    // The flag has the opposite sense of the setting, so GetCamFOVMode inverts it back.
    CamFOV->bUseFOV = !bTopdown;
}

bool GameMode::GetCamFOVMode() const {
    return !CamFOV->bUseFOV;
}

void GameMode::SetCamFOV(int HeroLvl) {
    CamFOV->SetCamFOV(HeroLvl);
}

void GameMode::ShakeCam(float Intensity, float Time) {
    CamShake->Shake(Intensity, Time);
}

void GameMode::OnDestroy() {
    // Calls the mode's override, which takes this object off the death events of its bots.
    SubscribeToHeroDead(false);
}

}  // namespace Gorvane
