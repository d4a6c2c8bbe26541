#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Template.h"
#include "match/modes/FReward.h"

#include <deque>
#include <span>
#include <string>
#include <vector>

namespace Engine {
class Button;
class Slider;
class Text;
}  // namespace Engine

namespace Larkspur {
class PopupPanel;
struct Item;
}  // namespace Larkspur

namespace Gorvane {

class AdsBreakPanel;
class AIController;
class BreakableUI;
class Hero;
class LifeTimer;
class UIBoostTimer;
class UIEnemyPoiner;
class UIGameOverPanel;
class UIHalftimePanel;
class UIHalftimePopup;
class UIPreCombatHelper;
class UIScores;
class UiTimesUpPanel;
struct FBoost;

// The HUD of a match, and the door to the popups that interrupt or end it.
class UICombat final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> TimerText;
    Engine::Ref<Engine::Text> PlayerGrowLevelText;
    Engine::Ref<Engine::Slider> PlayerPowerSlider;
    Engine::Ref<Engine::Text> DestroyedPercentageText;
    Engine::Ref<Engine::Slider> DestroyedPercentageSlider;
    Engine::Ref<Engine::Object> DestroyedContainer;
    Engine::Ref<UIHalftimePanel> m_halfTimePanel;
    Engine::Ref<UIGameOverPanel> GameOverPanel;
    Engine::Ref<UiTimesUpPanel> TimesUpPanel;
    Engine::Ref<Larkspur::PopupPanel> PausePanel;
    // The address of a prop's life bar.
    std::string BreakableUIRef;
    Engine::Ref<Engine::Transform> BreakablesParent;
    // The first enemy's arrow; the others are made from UIEnemyPoinerTemplate.
    Engine::Ref<Gorvane::UIEnemyPoiner> UIEnemyPoiner;
    Engine::Template UIEnemyPoinerTemplate;
    Engine::Ref<Engine::Transform> UIEnemyPoinerParent;
    // The kill counter and the arrows.
    Engine::Ref<Engine::Object> ArcadeRelatedGO;
    Engine::Ref<Engine::Text> KillsCountText;
    Engine::Template UIBoostTimer;
    Engine::Ref<Engine::Transform> UIBoostTimerParent;
    Engine::Ref<Gorvane::UIScores> UIScores;
    Engine::Ref<Engine::Text> TimeAddedText;
    Engine::Ref<Engine::Text> LvlUpText;
    Engine::Ref<Engine::Button> PauseButton;
    Engine::Ref<AdsBreakPanel> m_adsBreakPanel;
    Engine::Ref<UIHalftimePopup> m_halftimePopup;
    Engine::Ref<Gorvane::UIPreCombatHelper> UIPreCombatHelper;

    // Binds the HUD to the player's hero, before that hero gets its starting power.
    void BeginPlay(Hero& Player);

    void UpdateTimer(float SecondsLeft);
    void UpdateKillsCount(int Kills);
    // The broken share of the arena, 0 to 1.
    void UpdatePercentage(double Fraction);

    // Reuses the oldest life bar once there are three. Until then it gives null, and a new bar shows the prop as soon
    // as it has loaded.
    BreakableUI* ShowBreakableUIPanel(LifeTimer& Prop);
    void ShowBoostTimerOrIndication(const FBoost& Boost);
    void ShowLvlUpForPlayer(int Level);

    void InitPointers(std::span<const Engine::Ref<AIController>> Enemies);
    void InitScoresboard();

    void ShowHalftimeSoonPanel(float Seconds);
    void ShowHalftimePanel();
    void ShowTimeOut();
    // Hides the match's parts and, a moment later, opens the results.
    Engine::Routine ShowGameOver(bool bIsTimeOut, FReward Reward);
    bool IsGameOverPanelActive() const;
    void OnRevive();

    void OnPauseButtonClick();
    void OnContinuePlaying();
    // Leaves the match for a fresh level scene.
    void OnRestartClick();

protected:
    void Awake() override;

private:
    void Hero_OnAddPowerEvent(int Power);
    void Hero_OnGrowLevelUpEvent(Hero& Player);
    void UpdateSlider(const Larkspur::Item& Interval, int Amount);

    Engine::Task<> CreateBreakableUIPanel(Engine::Ref<LifeTimer> Prop);
    Gorvane::UIBoostTimer& GetUIBoostTimer();
    void ShowTimeAdded(float Seconds);

    Engine::Ref<Hero> PlayerHeroRef;
    // Oldest first.
    std::deque<Engine::Ref<BreakableUI>> BreakableUIPanels;
    std::vector<Engine::Ref<LifeTimer>> m_PropsAwaitingBar;
    std::vector<Engine::Ref<Gorvane::UIBoostTimer>> UIBoostTimersQueue;
};

}  // namespace Gorvane
