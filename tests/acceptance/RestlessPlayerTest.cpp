/*
 * Plays the game at random, from a seed, and throws as soon as a rule is broken. A round is a
 * series of moods, in which frames of uneven length alternate with touches and blows of fate such
 * as kills, absences and lost connections; then the player calms down, finds the lobby and starts
 * a match, which the next round inherits. Frames and touches end in CheckGame, which feeds the
 * ProgressAudit and watches the pause and the match clock. Breaches travel as exceptions up to the
 * test body, which reports them with the last lines of the diary.
 */
#include "app/runner/Device.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Joystick.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Finger.h"
#include "engine/ui/Selectable.h"
#include "foundation/audio/Audio.h"
#include "match/arena/Breakable.h"
#include "match/arena/LifeTimer.h"
#include "match/hero/Hero.h"
#include "match/hero/PlayerController.h"
#include "platform/ads/SimulatedAdMediation.h"
#include "platform/common/Chance.h"
#include "platform/connectivity/SimulatedConnectivity.h"
#include "platform/consent/SimulatedConsentService.h"
#include "tests/acceptance/ProgressAudit.h"
#include "tests/support/GameFixture.h"
#include "ui/framework/UILoaderBetween.h"
#include "ui/screens/combat/UICombat.h"
#include "ui/screens/combat/UIPreCombatHelper.h"
#include "ui/screens/halftime/UIHalftimePanel.h"
#include "ui/screens/lobby/UILobby.h"
#include "ui/screens/results/UIGameOverPanel.h"
#include "ui/screens/results/UiTimesUpPanel.h"
#include "ui/screens/settings/SettingsPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <span>
#include <stdexcept>

namespace Gorvane {
namespace {

using namespace Engine;
using App::Device;
using Platform::Chance;
using ECause = ProgressAudit::ECause;

constexpr int DefaultSeedCount = 4;
constexpr int RoundsPerSeed = 3;
constexpr int MoodsPerRound = 12;
// Seconds of frame time, not of waiting: a seed fidgets through at least 3 * 12 * 5 = 180 of them.
constexpr double SecondsPerMood = 5;
constexpr float FatesPerSecond = 1;
// Twelve times the usual rate: at a frame of 1/20 s the chance of a fate is 0.6 while loading,
// against 0.05 otherwise.
constexpr float FatesPerSecondOfLoading = 12;
// Real seconds in which a sensible player gets from anywhere to the lobby.
constexpr double Patience = 40;
// Game seconds for which the match clock may show the same time.
constexpr double LongestTick = 2.1;
constexpr std::size_t DiaryLinesShown = 30;

using FNames = std::initializer_list<std::string_view>;

// What leads on from a screen without an ad.
const FNames WaysOn{
    "AcceptTermsButton",         "RateUsNoButton",           "CollectButton",         "CloseButton",
    "HalftimeContinueButton",    "HalftimeNoThanksButton",   "TimesUpNoThanksButton", "ReviveNoThanksButton",
    "TripledGoldContinueButton", "TripleGoldNoThanksButton", "HeroNoThanksButton"};

// Repeating a choice makes it likelier: {0, 0, 4, 5} yields 0 half of the time. The upper bound of
// Range has to be exclusive, and the list must not be empty.
template <class T>
T Pick(std::initializer_list<T> Choices) {
    return std::data(Choices)[Random::Range(0, static_cast<int>(Choices.size()))];
}

Vec2 AnyPoint() {
    return Vec2{Random::Value(), Random::Value()} * Application::GetScreenSize();
}

// Draws evenly among the controls that a finger could tap at this moment, over the canvases of the
// event system. Null when there is none.
const Selectable* FindAnyControl() {
    std::vector<const Selectable*> InReach;
    for (const Canvas* Each : EventSystem::Get().GetCanvases()) {
        std::ranges::copy_if(Each->GetComponentsInChildren<Selectable>(), std::back_inserter(InReach),
                             [](const Selectable* Control) { return Finger::CanTap(*Control); });
    }
    return InReach.empty() ? nullptr : InReach[Random::Range(0, static_cast<int>(InReach.size()))];
}

// Throws instead of using a test assertion, so that a breach deep inside a gesture ends the whole
// run at once.
void Require(bool bHolds, const char* Complaint) {
    if (!bHolds) {
        throw std::runtime_error(Complaint);
    }
}

// A popup that is on its way out no longer counts, though it is still shown. CheckPause therefore
// expects the game to resume when the closing begins, not when it ends.
bool IsOpen(const Larkspur::Panel& Popup) {
    return Popup.IsShown() && !Popup.IsClosing();
}

// A player who cannot keep still, on a phone that lets them down in every way. The parameter is the seed.
class RestlessPlayerTest : public GameFixture, public testing::WithParamInterface<int> {
protected:
    void Install() {
        // Seeding comes first, so that the choices below follow from the test parameter and a
        // failing seed can be played again.
        Random::Seed(GetParam());
        // In the other three of ten cases no profile is stored before the launch.
        if (Chance(0.7f)) {
            FUser Veteran = ProfileAfterGames(Pick({1, 3, 20}));
            Veteran.OpenedSkinIdx = Pick({0, 0, 4, 5});
            Veteran.OpenedSkinPercent = Pick({0.f, 0.9f});
            StoreProfile(Veteran, Pick({0, 500}));
        }
        Launch();
        ScriptThePhone();
    }

    void FidgetForAWhile() {
        const float ActionsPerSecond = Pick({1.f, 3.f, 8.f, 30.f});
        const float HitchChance = Pick({0.f, 0.05f, 0.05f, 0.6f});
        const double UsualFrame = Pick({1.0 / 120, 1.0 / 60, 1.0 / 30, 1.0 / 20, 1.0 / 20});
        m_bWantsToPlay = Chance(0.8f);
        for (double Passed = 0; Passed < SecondsPerMood;) {
            const double Delta = Chance(HitchChance) ? Random::Range(0.05f, 0.5f) : UsualFrame;
            RunFrame(Delta);
            Passed += Delta;
            // Scaling by the frame time keeps the rate per second alike at different frame rates:
            // 3 actions a second give a chance of 0.05 in a frame of 1/60 s and 0.1 in one of 1/30
            // s.
            if (Chance(ActionsPerSecond * static_cast<float>(Delta))) {
                UseTheScreen();
            }
            if (Chance((IsLoading() ? FatesPerSecondOfLoading : FatesPerSecond) * static_cast<float>(Delta))) {
                MeetFate();
            }
        }
    }

    void CalmDownAndStartAMatch() {
        Note("calms down");
        LiftFingerAside();
        // Long enough for what the fidgeting set going to come to rest.
        constexpr double QuietSeconds = 2;
        // Measured in unscaled time, since a popup that pauses the game would stop the scaled
        // clock and with it the deadline.
        const double Deadline = Time::UnscaledTime() + Patience;
        for (double Quiet = 0; Quiet < QuietSeconds;) {
            Require(Time::UnscaledTime() < Deadline, "There is no way back to the lobby");
            const bool bFree = GameInstance::bLobbyState && !Device::IsShowingAd() && Finger::CanTap("PlayButton");
            if (!bFree) {
                TakeAWayOut();
            }
            constexpr double Look = 0.1;
            RunFrame(Look);
            // The looks must be free in a row: a single one that is not sets the count back to
            // zero, so about twenty of them at 0.1 s make up the two seconds.
            Quiet = bFree ? Quiet + Look : 0;
        }
        // Checked at rest in the lobby, where nothing such as an ad has a reason to change the
        // volumes. They must match what the last touches in the settings left behind.
        Require(ReadVolumes() == m_ChosenVolumes, "The sound is not as the player set it");
        TapControl(*Finger::Find("PlayButton"));
        Require(GameMode::bRunning, "Play starts no match");
    }

    // Leaves out what the game rightly logs when it starts without a connection.
    void CheckLog() {
        for (const std::string& Error : GetErrors()) {
            Require(Error.ends_with("No connection"), Error.c_str());
        }
        // Clearing means that an error is judged once and the next mood starts with an empty log.
        ClearLog();
    }

    std::string ReadDiary() const {
        // A span cannot give more than it has, hence the minimum while the diary is still short.
        return fmt::to_string(fmt::join(std::span(m_Diary).last(std::min(m_Diary.size(), DiaryLinesShown)), "\n"));
    }

private:
    // Runs after the launch and again after a relaunch, so one player may meet a different phone
    // in each run.
    void ScriptThePhone() {
        App::FDeviceOptions Phone;
        Phone.bOffline = Chance(0.2f);
        Phone.AdFillRate = Pick({0.f, 0.5f, 1.f, 1.f});
        Phone.AdFailureRate = Pick({0.f, 0.3f});
        Phone.AdEarlyCloseRate = Pick({0.f, 0.4f});
        Phone.Consent = Pick({App::EConsentScript::Given, App::EConsentScript::NotRequired});
        // Short gaps between interstitials bring many halftimes.
        Phone.Campaign = Pick({"ICD_0_0_3", "ICD_0_0_6", "ICD_0_0_15"});
        Phone.Language = Pick({"en", "ru"});
        Device::Configure(Phone);
        Platform::SimulatedConsentService::Get().FormSeconds = Pick({0.0, 1.0});
        Platform::SimulatedAdMediation::Get().AdSeconds = Pick({0.1, 1.0, 1.0, 4.0});
        // Half of the draws are empty, meaning no late reward is set. The type is spelled out
        // because an empty pair of braces gives the compiler nothing to deduce it from.
        Platform::SimulatedAdMediation::Get().LateRewardSeconds = Pick<std::optional<double>>({{}, {}, 0.3, 2.0});
    }

    void RunFrame(double Delta) {
        Step(1, Delta);
        // An ad may have come up during the step while a control was held, and a held finger must
        // not act on what lies beneath.
        if (Device::IsShowingAd()) {
            LiftFingerAside();
        }
        CheckGame();
    }

    // Performs one or more gestures within a single frame, going on with a chance of 0.3, which
    // makes about 1.4 on average. An ad ends the series. With the wish to play the shares are 30%
    // PlayOn, 49% a random control and 21% a fumble.
    void UseTheScreen() {
        do {
            if (Device::IsShowingAd()) {
                return;
            }
            if (m_bWantsToPlay && Chance(0.3f)) {
                PlayOn();
            } else if (Chance(0.7f)) {
                TapAnyControl();
            } else {
                Fumble();
            }
        } while (Chance(0.3f));
    }

    void TapAnyControl() {
        const Selectable* Control = FindAnyControl();
        // Without this a player who wants to play would pause again and again, as the button is
        // among the few in reach during a match.
        if (!Control || (m_bWantsToPlay && Control->GetName() == "PauseButton" && Chance(0.99f))) {
            return;
        }
        // Taken before the touch, because the tap may destroy the control, and the second tap
        // below still needs the place.
        const Vec2 Point = Finger::GetCenter(Control->GetObject());
        if (Chance(0.1f)) {
            // The finger stays down after this. The next gesture, an ad or stepping away lets it
            // go.
            Gesture(fmt::format("holds {}", Control->GetName()), [&] { EventSystem::Get().Press(Point); });
            return;
        }
        TapControl(Control->GetObject());
        if (Chance(0.3f) && !Device::IsShowingAd()) {
            Gesture("taps there again", [&] { Finger::TapAt(Point); });
        }
    }

    void TapControl(const Object& Control) {
        Gesture(fmt::format("taps {}", Control.GetName()), [&] { Finger::Tap(Control); });
    }

    void Fumble() {
        const Vec2 From = AnyPoint();
        // Half of the time both ends are the same, which turns the drag into a tap on a random
        // spot.
        const Vec2 To = Chance(0.5f) ? From : AnyPoint();
        Gesture("fumbles", [&] { Finger::Drag(From, To); });
        if (GameMode::bRunning) {
            Match().PlayerController->JInput->SetDirection(Random::InsideUnitCircle());
        }
    }

    // A finger that is still down lets go first, which may bring up an ad.
    void Gesture(std::string_view What, const std::function<void()>& Touch) {
        if (EventSystem::Get().IsPressed()) {
            Watch("lets go", [] { EventSystem::Get().Release(); });
        }
        if (!Device::IsShowingAd()) {
            Watch(What, Touch);
        }
    }

    void Watch(std::string_view What, const std::function<void()>& Touch) {
        // Noted before the touch, so that the diary ends with the action that caused a breach.
        Note(What);
        const Vec2 Volumes = ReadVolumes();
        // Read before the touch, which may itself close the panel or leave the lobby.
        const bool bInSettings = GameInstance::bLobbyState && Lobby().SettingsPanel->IsShown();
        Touch();
        for (const int Kind : {0, 1}) {
            // Only a change made by a touch in the open settings counts as the player's wish. Any
            // other change stays out of m_ChosenVolumes and comes to light in
            // CalmDownAndStartAMatch.
            if (bInSettings && ReadVolumes()[Kind] != Volumes[Kind]) {
                m_ChosenVolumes[Kind] = ReadVolumes()[Kind];
            }
        }
        CheckGame();
        m_Audit.CheckSaves();
    }

    static void LiftFingerAside() {
        // Moving off the screen first makes the release land on no control, so that it does not
        // count as a tap.
        EventSystem::Get().Move(Vec2(-1));
        EventSystem::Get().Release();
    }

    // The order of the names is their priority. True means that a control was found, even if an ad
    // then kept Gesture from touching it.
    bool TapFirstOf(FNames Names) {
        for (const std::string_view Name : Names) {
            if (const Object* Control = Finger::Find(Name)) {
                TapControl(*Control);
                return true;
            }
        }
        return false;
    }

    // Takes one step per call, and CalmDownAndStartAMatch calls it on each look that is not free.
    // Pausing comes last, for a running match that offers no other way.
    void TakeAWayOut() {
        if (!TapFirstOf(WaysOn) && !TapFirstOf({"LeaveMatchButton"}) && GameMode::bRunning) {
            TapFirstOf({"PauseButton"});
        }
    }

    void PlayOn() {
        if (!TapFirstOf(WaysOn)) {
            TapFirstOf({"PlayButton", "ResumeButton"});
        }
    }

    void MeetFate() {
        // One roll picks the fate by bands: below 0.012 a kill, then 6.8% stepping away, 5% a
        // change of connection, 17% a hastened end and 5% a feast. The last two need a match in
        // play; a roll of 0.2 in the lobby does nothing, like any from 0.35 up.
        const float Roll = Random::Value();
        if (Roll < 0.012f) {
            GetKilled();
        } else if (Roll < 0.08f) {
            StepAway();
        } else if (Roll < 0.13f) {
            const bool bOnline = Chance(0.6f);
            Note(bOnline ? "is online" : "is offline");
            Platform::SimulatedConnectivity::Get().SetOnline(bOnline);
        } else if (Roll < 0.3f && IsInPlay()) {
            HastenTheEnd();
        } else if (Roll < 0.35f && IsInPlay()) {
            Note("has a feast");
            Player().AddPower(Pick({20, 500, 100000}), true);
        }
        CheckGame();
    }

    // The phone's clock may also have been set back meanwhile.
    static double AnyAbsence() {
        // Turns the clock back in one case of ten, as a side effect of the call. The absence
        // returned ranges from a blink to about three and a half days.
        Clock::Advance(Chance(0.1f) ? -10000 : 0);
        return Pick({0.2, 30.0, 4000.0, 300000.0});
    }

    void GetKilled() {
        Note("is killed");
        // Otherwise the game dies without the notice that going to the background gives it.
        if (Chance(0.3f)) {
            GetRuntime().EnterBackground();
        }
        // Records what the next run will find, so that Follow can hold its loaded profile and gold
        // against it.
        m_Audit.CheckSaves();
        // Drawn before the relaunch and planted after it, so that the rest of the run does not
        // hinge on how the restart uses the shared generator.
        const int NextSeed = Random::Range(0, 1 << 30);
        Relaunch(AnyAbsence());
        Random::Seed(NextSeed);
        ScriptThePhone();
    }

    void StepAway() {
        Note("steps away");
        LiftFingerAside();
        // Allowed before the return, since the payment may arrive while the game comes back.
        // GetKilled needs no such line, because Follow grants the absence of a new run.
        m_Audit.Allow(ECause::Absence);
        if (Chance(0.3f)) {
            // A system dialog: the game runs on without the focus.
            GetRuntime().SetFocus(false);
            RunFrame(FrameTime);
            GetRuntime().SetFocus(true);
            return;
        }
        GetRuntime().EnterBackground();
        GetRuntime().EnterForeground(AnyAbsence());
    }

    // Matches are long, and most of what can go wrong does so at their end. Time bought on the times-up popup lasts
    // 30 seconds, so no clock runs out while that popup is still closing.
    void HastenTheEnd() {
        if (Chance(0.5f)) {
            if (!Hud().TimesUpPanel->IsShown()) {
                Note("is short of time");
                // Can shorten the match but not lengthen it: with 42 s on the clock and a pick of
                // 2 it adds -40, with 3 s and a pick of 5 the minimum is 0.
                Match().AddExtraTime(std::min(Pick({1.f, 2.f, 5.f}) - Match().GetGameTime(), 0.f), false);
            }
        } else if (GameInstance::SelectedGameMode != EGameMode::DESTROY) {
            Note("is eaten");
            Player().HandleDeath(false);
        } else {
            Note("breaks everything");
            BreakEverything();
        }
    }

    static void BreakEverything() {
        for (Breakable* Prop : Match().BreakablesParent->GetComponentsInChildren<Breakable>()) {
            // A prop whose collider is off is already broken and stays as it is.
            if (Prop->Collider2D->IsActiveAndEnabled()) {
                Prop->StartBreaking(Player(), {1, 0}, true);
                // Caps the hit points, so a prop with less than 0.5 left keeps its own value.
                Prop->LifeTimer->HPLeft = std::min(Prop->LifeTimer->HPLeft, 0.5f);
            }
        }
    }

    // Whether a game mode exists is asked first, because the loader is reached through the game.
    static bool IsLoading() { return !GameMode::Exist() || Game().Loader->IsActiveAndEnabled(); }

    static bool IsInPlay() {
        // A match counts as in play when it is running, its time moves and the helper shown before
        // combat is gone. The first test also keeps Hud() from being asked for without a match.
        return GameMode::bRunning && Time::TimeScale() > 0 && !Hud().UIPreCombatHelper->GetObject().IsActiveSelf();
    }

    static Vec2 ReadVolumes() {
        const Larkspur::Audio* Sound = Larkspur::Audio::Get();
        // Before there is any audio this gives full volume, the same value that m_ChosenVolumes
        // starts with.
        return Sound ? Vec2(Sound->GetSFXVolume(), Sound->GetBGMusicVolume()) : Vec2(1);
    }

    void CheckGame() {
        m_Audit.CheckGains();
        CheckPause();
        CheckMatchClock();
    }

    static void CheckPause() {
        const bool bPaused = Time::TimeScale() == 0;
        const bool bBreak = GameMode::Exist() && (IsOpen(*Hud().PausePanel) || IsOpen(*Hud().m_halfTimePanel) ||
                                                  IsOpen(*Hud().TimesUpPanel));
        // The two rules are not mirror images: a pause needs an open popup, but an open popup
        // needs a pause only while the match is running.
        Require(!bPaused || bBreak, "The game is paused with no popup to resume it");
        Require(bPaused || !bBreak || !GameMode::bRunning, "The match goes on behind a popup");
    }

    void CheckMatchClock() {
        // Starts the measurement anew when the clock has moved or the match is not in play, so
        // time spent in popups or loading is not held against it. A clock that shows 37 at game
        // time 100 must show something else before 102.1.
        if (!IsInPlay() || Match().GetGameTime() != m_MatchClock) {
            m_MatchClock = GameMode::Exist() ? Match().GetGameTime() : 0;
            m_LastTick = Time::GameTime();
        }
        Require(Time::GameTime() - m_LastTick < LongestTick, "The match clock has stopped");
    }

    void Note(std::string_view What) { m_Diary.push_back(fmt::format("{:8.3f} {}", Time::UnscaledTime(), What)); }

    ProgressAudit m_Audit;
    std::vector<std::string> m_Diary;
    bool m_bWantsToPlay = false;
    // Of the sounds and of the music.
    Vec2 m_ChosenVolumes{1};
    float m_MatchClock = 0;
    double m_LastTick = 0;
};

// A round after the first begins inside the match that the calm player has just started, so the
// fidgeting also meets matches entered in the ordinary way.
TEST_P(RestlessPlayerTest, NeverGetsStuckLosesProgressOrIsPaidTwice) {
    try {
        Install();
        for (int Round = 0; Round < RoundsPerSeed; ++Round) {
            for (int Mood = 0; Mood < MoodsPerRound; ++Mood) {
                FidgetForAWhile();
                CheckLog();
            }
            CalmDownAndStartAMatch();
            CheckLog();
        }
    } catch (const std::runtime_error& Breach) {
        ClearLog();
        FAIL() << Breach.what() << " at " << Time::UnscaledTime() << " s. Before that, the player\n" << ReadDiary();
    }
}

// Set RESTLESS_SEEDS to a larger count for a longer hunt.
int CountSeeds() {
    const char* Count = std::getenv("RESTLESS_SEEDS");
    return Count ? std::atoi(Count) : DefaultSeedCount;
}

// Seeds count up from 0, so a larger count repeats the default ones and adds new ones behind them.
INSTANTIATE_TEST_SUITE_P(Seeds, RestlessPlayerTest, testing::Range(0, CountSeeds()));

}  // namespace
}  // namespace Gorvane
