/*
 * Passes match events on to the HUD's widgets and opens the popups around a match. BeginPlay has
 * to come first, since it stores the hero that the power slider and the enemy arrows read. Life
 * bars and boost timers are made on demand and kept for reuse: bars are recycled by age, timers
 * once their object has gone inactive. OnPauseButtonClick pauses the game, and continuing and
 * restarting both resume it.
 */
#include "ui/screens/combat/UICombat.h"

#include "engine/assets/AssetLoader.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/locale/Locale.h"
#include "foundation/progress/AProgress.h"
#include "foundation/util/TimerFormat.h"
#include "match/ai/AIController.h"
#include "match/arena/BreakableUI.h"
#include "match/arena/LifeTimer.h"
#include "match/boosts/FBoost.h"
#include "match/hero/Hero.h"
#include "match/instance/GameInstance.h"
#include "match/modes/GameMode.h"
#include "ui/screens/combat/UIBoostTimer.h"
#include "ui/screens/combat/UIEnemyPoiner.h"
#include "ui/screens/combat/UIScores.h"
#include "ui/screens/halftime/UIHalftimePanel.h"
#include "ui/screens/halftime/UIHalftimePopup.h"
#include "ui/screens/results/UIGameOverPanel.h"
#include "ui/screens/results/UiTimesUpPanel.h"

#include <fmt/format.h>

#include <algorithm>

using namespace Engine;
using namespace Larkspur;

namespace Gorvane {
namespace {

constexpr std::size_t MaxLifeBars = 3;
constexpr float GameOverDelay = 1.5f;
// Keeps a whole percentage that rounding left a hair too high from being rounded up to the next.
constexpr double PercentTolerance = 1e-9;

// The path of a text that rises, grows and then disappears.
struct FFloatingText {
    float StartY;
    float EndY;
    float EndScale;
};
constexpr FFloatingText TimeAddedPath{0, 430, 1};
constexpr FFloatingText LvlUpPath{200, 420, 1.2f};
constexpr float FloatDuration = 1;
constexpr float LvlUpFadeDuration = 0.5f;

void FloatUp(Text& Label, const FFloatingText& Path) {
    Transform& Place = Label.GetTransform();
    // Without this, the completion of a float still under way would hide the label in the middle
    // of the new one.
    Tweens::Kill(&Place);
    Label.GetObject().SetActive(true);
    Place.SetLocalPosition({0, Path.StartY, 0});
    Tweens::LocalMove(Place, {0, Path.EndY, 0}, FloatDuration);
    Tweens::Scale(Place, Path.EndScale, FloatDuration).SetEase(EEase::InQuart).OnComplete([&Label] {
        Label.GetObject().SetActive(false);
    });
}

}  // namespace

void UICombat::Awake() {
    PauseButton->OnClick.Add(this, &UICombat::OnPauseButtonClick);
}

void UICombat::BeginPlay(Hero& Player) {
    PlayerHeroRef = &Player;
    Player.Hero_OnAddPowerEvent.Add(this, &UICombat::Hero_OnAddPowerEvent);
    Player.Hero_OnGrowLevelUpEvent.Add(this, &UICombat::Hero_OnGrowLevelUpEvent);
    DestroyedContainer->SetActive(GameInstance::SelectedGameMode == EGameMode::DESTROY);
}

// The hero's progress has not taken the gain yet, so the amount comes from the event.
void UICombat::Hero_OnAddPowerEvent(int Power) {
    UpdateSlider(PlayerHeroRef->GrowLevels->CurrentInterval, Power);
}

void UICombat::Hero_OnGrowLevelUpEvent(Hero& Player) {
    UpdateSlider(Player.GrowLevels->CurrentInterval, Player.GrowLevels->CurrentAmount);
    // Levels count from 0 inside and from 1 on screen.
    PlayerGrowLevelText->SetNumber(Player.GrowLevels->CurrentLevel + 1);
}

// Amount is a position on the interval's own scale, not a distance from its start: with an
// interval from 100 to 300, an Amount of 200 stands halfway.
void UICombat::UpdateSlider(const Item& Interval, int Amount) {
    PlayerPowerSlider->SetMaxValue(static_cast<float>(Interval.MaxAmount));
    PlayerPowerSlider->SetMinValue(static_cast<float>(Interval.Amount));
    PlayerPowerSlider->SetValue(static_cast<float>(Amount));
}

void UICombat::UpdateTimer(float SecondsLeft) {
    TimerText->SetText(TimerFormat::TimeWithoutLocale(SecondsLeft));
}

void UICombat::UpdateKillsCount(int Kills) {
    KillsCountText->SetText(Locale::GetText("SID_KILLS") + std::to_string(Kills));
}

void UICombat::UpdatePercentage(double Fraction) {
    DestroyedPercentageSlider->SetValue(static_cast<float>(Fraction));
    // Rounds up, so the first damage already shows: 0.001 gives 1%. A fraction of 0.07 times 100
    // comes out as 7.000000000000001, which would read 8% without the tolerance.
    DestroyedPercentageText->SetText(fmt::format("{}%", CeilToInt(Fraction * 100 - PercentTolerance)));
}

BreakableUI* UICombat::ShowBreakableUIPanel(LifeTimer& Prop) {
    if (BreakableUIPanels.size() >= MaxLifeBars) {
        // Turns the oldest bar from the front to the back: A, B, C becomes B, C, A, and A is shown
        // again as the newest.
        std::ranges::rotate(BreakableUIPanels, BreakableUIPanels.begin() + 1);
        BreakableUI& Reused = *BreakableUIPanels.back();
        Reused.Show(Prop);
        Reused.GetTransform().SetAsLastSibling();
        return &Reused;
    }
    // A prop that asks again while its bar is loading must not start a second load.
    if (std::ranges::find(m_PropsAwaitingBar, &Prop, &Ref<LifeTimer>::Get) == m_PropsAwaitingBar.end()) {
        StartTask(CreateBreakableUIPanel(&Prop));
    }
    return nullptr;
}

Task<> UICombat::CreateBreakableUIPanel(Ref<LifeTimer> Prop) {
    m_PropsAwaitingBar.push_back(Prop);
    const auto Load = AssetLoader::InstantiateAsync(BreakableUIRef, BreakablesParent);
    co_await Load;
    // Taken off the list before the result is looked at, so after a failed load the prop can ask
    // again.
    std::erase(m_PropsAwaitingBar, Prop.Get());

    const Object* Instance = Load.GetResult().value_or(nullptr);
    BreakableUI* Bar = Instance ? Instance->GetComponent<BreakableUI>() : nullptr;
    if (!Bar) {
        co_return;
    }
    // The bar joins the queue even if the prop has gone in the meantime, so it can be reused
    // later.
    BreakableUIPanels.push_back(Bar);
    if (Prop) {
        Bar->Show(*Prop);
    }
}

// The other boost types show nothing here. For TIME, MF is the number of seconds added.
void UICombat::ShowBoostTimerOrIndication(const FBoost& Boost) {
    if (Boost.Type == EBoostType::SPEED || Boost.Type == EBoostType::CARNAGE) {
        GetUIBoostTimer().ShowTimer(Boost);
    } else if (Boost.Type == EBoostType::TIME) {
        ShowTimeAdded(Boost.MF);
    }
}

// A timer counts as taken while its own object is active, so the caller has to call ShowTimer on
// it before asking for another.
UIBoostTimer& UICombat::GetUIBoostTimer() {
    for (const auto& Timer : UIBoostTimersQueue) {
        if (!Timer->GetObject().IsActiveSelf()) {
            return *Timer;
        }
    }
    const Object& Added = Object::Instantiate(UIBoostTimer, UIBoostTimerParent);
    return *UIBoostTimersQueue.emplace_back(Added.GetComponent<Gorvane::UIBoostTimer>());
}

void UICombat::ShowTimeAdded(float Seconds) {
    TimeAddedText->SetText(fmt::format("MORE TIME!\n+{} SEC", Seconds));
    FloatUp(*TimeAddedText, TimeAddedPath);
}

void UICombat::ShowLvlUpForPlayer(int /*Level*/) {
    // FloatUp stops only the tweens on the transform. The fade runs on the text and is stopped
    // here, before the alpha is set back from the 0 that the last showing left.
    Tweens::Kill(LvlUpText);
    LvlUpText->Color.A = 1;
    // Waits 1 - 0.5 = 0.5 seconds, so the fade ends together with the rise.
    Tweens::Fade(*LvlUpText, 0, LvlUpFadeDuration).SetDelay(FloatDuration - LvlUpFadeDuration);
    FloatUp(*LvlUpText, LvlUpPath);
}

void UICombat::InitPointers(std::span<const Ref<AIController>> Enemies) {
    ArcadeRelatedGO->SetActive(true);
    for (const Ref<AIController>& Enemy : Enemies) {
        Gorvane::UIEnemyPoiner* Arrow = UIEnemyPoiner;
        // Compares addresses, so the loop must go over references to the span's own entries: a
        // copy would never match the first, and the ready-made arrow would stay unused.
        if (&Enemy != &Enemies.front()) {
            Arrow =
                Object::Instantiate(UIEnemyPoinerTemplate, UIEnemyPoinerParent).GetComponent<Gorvane::UIEnemyPoiner>();
        }
        Arrow->BeginPlay(*Enemy->Hero, PlayerHeroRef->GetTransform());
    }
}

void UICombat::InitScoresboard() {
    UIScores->Init();
}

void UICombat::ShowHalftimeSoonPanel(float Seconds) {
    m_halftimePopup->Init(Seconds);
}

void UICombat::ShowHalftimePanel() {
    m_halfTimePanel->ShowPanel();
}

void UICombat::ShowTimeOut() {
    TimesUpPanel->Init();
}

// Reward comes by value because the coroutine still needs it after the wait.
Routine UICombat::ShowGameOver(bool bIsTimeOut, FReward Reward) {
    if (ArcadeRelatedGO) {
        ArcadeRelatedGO->SetActive(false);
    }
    if (UIScores) {
        UIScores->GetObject().SetActive(false);
    }
    co_await WaitForSeconds(GameOverDelay);
    GameOverPanel->OpenPanel(bIsTimeOut, std::move(Reward));
}

bool UICombat::IsGameOverPanelActive() const {
    return GameOverPanel->GetObject().IsActiveSelf();
}

// Turns on again the group that ShowGameOver switched off, except in DESTROY mode, where nothing
// happens.
void UICombat::OnRevive() {
    if (GameInstance::SelectedGameMode != EGameMode::DESTROY) {
        ArcadeRelatedGO->SetActive(true);
        UIScores->OnRevive();
    }
}

void UICombat::OnPauseButtonClick() {
    GameMode::PauseGame(true);
    PausePanel->Show();
}

void UICombat::OnContinuePlaying() {
    GameMode::PauseGame(false);
    PausePanel->Close();
}

void UICombat::OnRestartClick() {
    // The pause set by OnPauseButtonClick must not carry over into the next level.
    GameMode::PauseGame(false);
    GameInstance::I().LoadAnotherGameMode();
}

}  // namespace Gorvane
