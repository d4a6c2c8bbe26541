#pragma once

#include "foundation/core/AManager.h"
#include "match/modes/EGameMode.h"
#include "match/modes/FReward.h"

#include <memory>
#include <optional>
#include <span>
#include <string>

namespace Velmora {
class CraftMachine;
}

namespace Gorvane {

class AIController;
class BoostsFactory;
class CamFOV;
class CamShake;
class CamTransparentRay;
class Environment;
class Hero;
class PlayerController;
class UICombat;
struct GMConfigSO;

// The match controller of a level scene, and the base of the game modes: it places the player's hero, runs the
// match clock with its halftimes, and ends the match.
class GameMode : public Larkspur::AManager<GameMode> {
public:
    // What a bot comes back with.
    struct FReviveData {
        int Power = 0;
        float Speed = 0;
    };

    // The preference that chooses the top-down camera (1, the default) or the field-of-view one.
    static constexpr const char* TopdownKey = "bTopdown";

    // From StartGame until game over or until the match is left, and again after a revive.
    static inline Engine::RunStatic<bool> bRunning{false};

    Engine::Ref<Gorvane::PlayerController> PlayerController;
    Engine::Ref<Gorvane::CamFOV> CamFOV;
    Engine::Ref<Gorvane::CamShake> CamShake;
    EGameMode GMType = EGameMode::DESTROY;
    Engine::Ref<Engine::Transform> BreakablesParent;
    Engine::Ref<Engine::Transform> HeroesParent;
    Engine::Ref<Engine::Transform> AIParent;
    // May be null.
    Engine::Ref<Gorvane::BoostsFactory> BoostsFactory;
    Engine::Ref<Gorvane::CamTransparentRay> CamTransparentRay;
    Engine::Ref<Velmora::CraftMachine> craftMachine;
    Engine::Ref<UICombat> CombatUI;
    // Found when the controller is loaded.
    Engine::Ref<Gorvane::Environment> Environment;
    // Never null once the players have been created.
    std::shared_ptr<const GMConfigSO> Config;
    // Built by the mode at game over.
    std::optional<FReward> CombatReward;

    // Finds the arena and stands the player's hero in it, for the lobby.
    void OnLoaded();
    virtual void StartGame();
    // Time ran out and the offer of more was declined.
    virtual void GameOverOnTimeOut();
    // Pays the reward, stops the clock and brings up the results.
    virtual void HandleGameOver(bool bIsTimeOut);
    void StopGameProcess();
    static void PauseGame(bool bPause);

    // The seconds left on the match clock.
    float GetGameTime() const { return m_gameTime; }
    void AddExtraTime(float SecondsToAdd, bool bRestartCoroutine);
    bool HaveTimeForInter() const;

    Hero* GetPlayerHero() const;
    void RevivePlayerBigger();
    static int GetReviveAdditionalPower(int HeroPowerLvl);
    void DoubleSize();
    void ChangeLobbyVisual(const std::string& HeroUID);

    // The bots of the match so far; empty in a mode without them.
    virtual std::span<const Engine::Ref<AIController>> GetEnemies() const { return {}; }
    virtual float GetAttackDesirePercent() const { return 0; }
    FReviveData GenerateDataByPlayerData() const;

    void SetCamFOVMode(bool bTopdown);
    // True in top-down mode.
    bool GetCamFOVMode() const;
    void SetCamFOV(int HeroLvl);
    void ShakeCam(float Intensity, float Time);
    Engine::Transform* GetBreakablesParent() const { return BreakablesParent; }

protected:
    virtual void SubscribeToHeroDead(bool /*bSub*/) {}
    virtual void CreatePlayers();
    // The pre-match countdown has ended.
    virtual void OnHelperOff();
    virtual void OnEnvironmentLoaded();

    void OnDestroy() override;

    // Stops the player's hero, who celebrates.
    void HandlePlayerWin();

private:
    float GetMatchLength() const;
    void ApplyCameraSetting();
    void RestartClock();
    Engine::Routine RunClock();

    float m_gameTime = 0;
    // Seconds of play towards the next halftime warning, which comes at m_interDelay.
    float m_timePassed = 0;
    float m_interDelay = 0;
    Engine::RoutineHandle TimerC;
};

}  // namespace Gorvane
