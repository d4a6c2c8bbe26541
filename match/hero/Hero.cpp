/*
 * Turns a hero's power into its level, size and speed, and settles its fights. Gains and losses
 * meet in AddPower, which reports them to GrowLevels; a change of level runs UpdateHeroSize, which
 * in turn reaches ApplyNewSpeed and SetSpeed. BeginPlay has to come first, since it creates
 * GrowLevels, and it leaves the hero at speed zero until OnHelperOff. Collisions lead to Fight,
 * which ends in more power or in HandleDeath.
 */
#include "match/hero/Hero.h"

#include "engine/physics/CircleCollider2D.h"
#include "engine/tween/Tweens.h"
#include "foundation/audio/Audio.h"
#include "foundation/components/VibroController.h"
#include "foundation/pool/TheObjectPool.h"
#include "foundation/progress/AProgress.h"
#include "foundation/util/ExtensionMethods.h"
#include "foundation/util/Helpers.h"
#include "match/ai/AIController.h"
#include "match/boosts/HeroBoosts.h"
#include "match/config/Configs.h"
#include "match/hero/AIAgent.h"
#include "match/hero/CombatMovement2D.h"
#include "match/hero/FormVisual.h"
#include "match/hero/HeroAnimator.h"
#include "match/hero/HeroUI.h"
#include "match/hero/HeroVisuals.h"
#include "match/hero/RandomNames.h"

namespace Gorvane {

using namespace Engine;
using namespace Larkspur;

namespace {

constexpr const char* PlayerName = "YOU";
// Growth and boosts may take a hero this far beyond the lobby's top speed.
constexpr float TopSpeedAllowance = 1.5f;
// Not positive, so ApplyNewSpeed leaves the boost in force as it is.
constexpr float KeepBoostFactor = 0;
constexpr int PunchVibrato = 1;
constexpr float PunchElasticity = 1;

}  // namespace

Hero::Hero() = default;

Hero::~Hero() = default;

int Hero::GetGrowLevel() const {
    return GrowLevels ? GrowLevels->CurrentLevel : -1;
}

void Hero::BeginPlay(const FUnitData& Data, HeroController& Controller, int Slot) {
    UnitData = Data;
    MoveComp = Controller.MovementComp;
    // Slot 0 stays 0 for the player, while bot slot 1 becomes 2 and slot 2 becomes 3. This must be
    // set before the first call of bIsPlayer below.
    ID = Slot == PlayerID ? PlayerID : Slot + 1;
    HeroName = bIsPlayer() ? PlayerName : RandomNames::GetName();

    HeroUI->GetObject().SetActive(false);
    // The overlay subscribes to the power event here, ahead of PreloadGrowLevel, so the starting
    // power reaches it too.
    HeroUI->BeginPlay(*this, HeroName, bIsPlayer());
    if (bIsPlayer() && HeroVisuals->Form) {
        HeroVisuals->Form->bPlayFootstepsAlways = true;
    }

    PreloadGrowLevel();
    if (HeroAnimator) {
        HeroAnimator->BeginPlay(*MoveComp);
    }
    HeroBoosts->Owner = this;
    // Comes last because the starting power may have changed the level, which sets a running
    // speed.
    SetSpeed(0);
}

void Hero::InitAI(const AIController* Controller) {
    if (Controller) {
        // From here on Update copies the agent's position and SetSpeed passes the speed on to it.
        AIAgent = Controller->Agent;
    }
}

void Hero::PreloadGrowLevel() {
    // A repeated call stops here, so the starting power is added only once.
    if (GrowLevels && GrowLevels->Config) {
        return;
    }
    GrowLevels = std::make_unique<AProgress>();
    // Without a table the hero still fights, but never grows.
    GrowLevels->Config = GrowLevelsProgressConfig ? GrowLevelsProgressConfig : std::make_shared<ProgressConfigSO>();
    GrowLevels->Init(0);
    AddPower(UnitData.PowerLvl, true);
}

void Hero::OnHelperOff() {
    ApplyNewSpeed(1);
    HeroUI->GetObject().SetActive(true);
}

void Hero::AddPower(int AllHP, bool bAddRaw) {
    if (!GrowLevels) {
        return;
    }
    const int Gain = bAddRaw ? AllHP : Configs::GetPowerPoints(AllHP);
    // Stops at the limit of int instead of wrapping round.
    PowerLvl = SaturatingAdd(PowerLvl, Gain);
    // Raised before the level is worked out, so a listener that asks for the grow level here still
    // gets the old one.
    Hero_OnAddPowerEvent.Raise(PowerLvl);

    const int DeltaLevel = GrowLevels->ReportProgress(Gain);
    if (DeltaLevel == 0) {
        return;
    }
    // Set before the level event, whose listeners may ask DidGrowLevelRise.
    m_bGrowLevelRose = DeltaLevel > 0;
    if (!m_bGrowLevelRose) {
        GrowLevels->SyncLevelToAmount();
    }
    // Has to precede the event: the overlay reads the new Scale in its handler.
    UpdateHeroSize();
    Hero_OnGrowLevelUpEvent.Raise(*this);
}

// Doubles the power, not the size: 300 becomes 600, and the size follows only if that crosses into
// another grow level.
void Hero::DoubleSize() {
    AddPower(PowerLvl, true);
}

void Hero::UpdateHeroSize() {
    Scale = Configs::GetScaleByLvl(GetGrowLevel());
    SpeedByLvlMF = Configs::GetSpeedByLevel(GetGrowLevel());
    ApplyNewSpeed(KeepBoostFactor);

    // A punch still running would go on writing the scale over the one set below.
    Tweens::Kill(Scalable);
    Scalable->SetLocalScale(Vec3(Scale));
    Tweens::PunchScale(*Scalable, PunchScale, BlinkPunchDuration, PunchVibrato, PunchElasticity);
    if (HeroVisuals->Form) {
        HeroVisuals->Form->Blink(BlinkColor, BlinkPunchDuration);
    }
    // At Scale 1.5 the contact circle's radius is 1.5 * 0.4 = 0.6.
    Collider2D->SetRadius(Scale * BaseRadius);
}

void Hero::ApplyNewSpeed(float MF) {
    if (MF > 0) {
        SpeedByBoostMF = MF;
    }
    const float LobbySpeed = Configs::GetBoostByLevel(ELobbyBoostType::SPEED, UnitData.SpeedLvl);
    const Vec2 Range = Configs::GetSpeedValues();
    // With a speed range of 3 to 4 the ceiling is 1.5 * 4 = 6, so a product of 7.2 gives 6 and one
    // of 2 gives 3. Standing still is therefore asked of SetSpeed directly, past this clamp.
    SetSpeed(Clamp(LobbySpeed * SpeedByLvlMF * SpeedByBoostMF, Range.x, TopSpeedAllowance * Range.y));

    if (HeroAnimator) {
        // The factor goes in first, as UpdateAnimationSpeed reads it to choose the pace.
        HeroAnimator->SetSpeedMF(SpeedByBoostMF);
        HeroAnimator->UpdateAnimationSpeed(GetGrowLevel());
    }
}

void Hero::SetSpeed(float Speed) {
    if (MoveComp) {
        MoveComp->Speed = Speed;
    }
    // It is the agent that moves a bot, so growth and boosts have to reach it too.
    if (AIAgent) {
        AIAgent->SetMaxSpeed(Speed);
    }
}

void Hero::HandleDeath(bool bKilledByPlayer) {
    // Cleared before the event, so its listeners see a dead hero and later contacts start no
    // fight.
    bAlive = false;
    if (Object* Effect = TheObjectPool::Get("VFX_Death", GetTransform().GetPosition())) {
        Effect->GetTransform().SetLocalScale(Vec3(Scale));
    }
    if (HeroAnimator) {
        HeroAnimator->SetDeath();
    }
    Hero_OnHeroDead.Raise(*this, bKilledByPlayer);

    if (bKilledByPlayer) {
        VibroController::Vibrate(VibroController::EVibroPower::LIGHT);
    }
    if (ExtensionMethods::IsOnScreen(Helpers::Camera(), GetTransform().GetPosition())) {
        Audio::Play("Fireworks");
    }
}

void Hero::HandleWin() {
    if (HeroAnimator) {
        HeroAnimator->SetWin();
    }
    // The winner meets no further contacts and so cannot be drawn into another fight.
    Collider2D->SetEnabled(false);
}

// A look arrives frames after it was asked for: by then the hero may be waiting for the countdown, or dead.
void Hero::SetAnimatorAndUI(Animator* A, const FormVisual& FVisual) {
    if (HeroAnimator) {
        HeroAnimator->AssignAnimator(A, FVisual);
    }
    // Read before UpdateHeroSize, which gives the hero a running speed. The zero is put back
    // afterwards.
    const bool bHeldStill = MoveComp && MoveComp->Speed == 0;
    if (GrowLevels) {
        UpdateHeroSize();
    }
    if (bHeldStill) {
        SetSpeed(0);
    }
    if (!HeroAnimator || !MoveComp) {
        return;
    }
    if (bAlive) {
        // This also revives the animator, which is why a dead hero takes the other branch and has
        // its death shown on the new look.
        HeroAnimator->BeginPlay(*MoveComp);
    } else {
        HeroAnimator->SetDeath();
    }
}

void Hero::Update() {
    if (AIAgent) {
        GetTransform().SetPosition(AIAgent->GetTransform().GetPosition());
    }
}

void Hero::OnCollisionEnter2D(const Collision2D& Collision) {
    if (!bAlive) {
        return;
    }
    if (const Hero* Other = Collision.Other.GetComponent<Hero>()) {
        Fight(*Other);
    }
    // Asked again because Fight may just have killed this hero.
    if (bAlive && HeroAnimator) {
        HeroAnimator->OnStartCrushingThings();
    }
}

void Hero::OnCollisionStay2D(const Collision2D&) {
    if (HeroAnimator) {
        HeroAnimator->SetCrushing();
    }
}

// Each side settles its own half. The loser keeps its power, so it does not matter which side comes first.
void Hero::Fight(const Hero& Other) {
    if (PowerLvl < Other.PowerLvl) {
        HandleDeath(Other.bIsPlayer());
    } else if (PowerLvl > Other.PowerLvl) {
        if (HeroAnimator) {
            HeroAnimator->ForceHitAnimation();
        }
        // Half of the loser's power, rounded down: 7 gives 3. It is power already, so it is added
        // raw.
        AddPower(Other.PowerLvl / 2, true);
    }
}

}  // namespace Gorvane
