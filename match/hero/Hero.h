#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "match/profile/FUnitData.h"

#include <memory>
#include <string>

namespace Engine {
class Animator;
class CircleCollider2D;
}  // namespace Engine

namespace Larkspur {
class AProgress;
struct ProgressConfigSO;
}  // namespace Larkspur

namespace Gorvane {

class AIAgent;
class AIController;
class CombatMovement2D;
class FormVisual;
class HeroAnimator;
class HeroBoosts;
class HeroController;
class HeroUI;
class HeroVisuals;

// A fighter, the player's or a bot: its power, the grow level, size and speed that follow from it, and its fights.
class Hero final : public Engine::Behaviour {
public:
    static constexpr int PlayerID = 0;
    // Of the contact circle, at size 1.
    static constexpr float BaseRadius = 0.4f;

    Hero();
    ~Hero() override;

    Engine::Ref<Gorvane::HeroUI> HeroUI;
    Engine::Ref<Engine::CircleCollider2D> Collider2D;
    Engine::Ref<Gorvane::HeroVisuals> HeroVisuals;
    // The agent that a bot follows; null for the player.
    Engine::Ref<Gorvane::AIAgent> AIAgent;
    // May be null.
    Engine::Ref<Gorvane::HeroAnimator> HeroAnimator;
    // Carries the look and grows with the level.
    Engine::Ref<Engine::Transform> Scalable;
    Engine::Vec3 PunchScale{0};
    Engine::Color BlinkColor;
    float BlinkPunchDuration = 0.5f;
    std::shared_ptr<const Larkspur::ProgressConfigSO> GrowLevelsProgressConfig;
    // Null before BeginPlay.
    std::unique_ptr<Larkspur::AProgress> GrowLevels;
    bool bAlive = true;
    std::string HeroName;

    // After every change of power, with the new total.
    Engine::Event<int> Hero_OnAddPowerEvent;
    // After every change of the grow level, a fall included.
    Engine::Event<Hero&> Hero_OnGrowLevelUpEvent;
    Engine::Event<Hero&, bool /*bKilledByPlayer*/> Hero_OnHeroDead;

    int PowerLvl = 0;
    // Bots count from 2.
    int ID = PlayerID;
    float Scale = 1;
    float SpeedByLvlMF = 1;
    float SpeedByBoostMF = 1;
    FUnitData UnitData;
    Engine::Ref<CombatMovement2D> MoveComp;
    Engine::Ref<Gorvane::HeroBoosts> HeroBoosts;

    bool bIsPlayer() const { return ID == PlayerID; }
    // -1 below the first threshold, and before BeginPlay.
    int GetGrowLevel() const;
    // Whether the latest change of the grow level was upwards.
    bool DidGrowLevelRise() const { return m_bGrowLevelRose; }
    // The hit points a second that the hero drains from a prop.
    int GetAttackPower() const { return GetGrowLevel() + 1; }

    // Readies the hero for a match; it stands still until OnHelperOff. Slot is PlayerID, or a bot's number from 1.
    void BeginPlay(const FUnitData& Data, HeroController& Controller, int Slot);
    void InitAI(const AIController* Controller);
    void PreloadGrowLevel();
    // The countdown has ended: the hero gets its speed and its overlay.
    void OnHelperOff();

    // A negative amount takes power back. Unless bAddRaw, AllHP is hit points and is converted first.
    // A hero that has not begun play gains nothing.
    void AddPower(int AllHP, bool bAddRaw);
    void DoubleSize();
    void UpdateHeroSize();
    // A positive MF replaces the boost factor; any other keeps it.
    void ApplyNewSpeed(float MF);

    void HandleDeath(bool bKilledByPlayer);
    void HandleWin();

    // A new look is in place.
    void SetAnimatorAndUI(Engine::Animator* A, const FormVisual& FVisual);

protected:
    void Update() override;
    void OnCollisionEnter2D(const Engine::Collision2D& Collision) override;
    void OnCollisionStay2D(const Engine::Collision2D& Collision) override;

private:
    void SetSpeed(float Speed);
    void Fight(const Hero& Other);

    bool m_bGrowLevelRose = false;
};

}  // namespace Gorvane
