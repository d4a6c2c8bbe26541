/*
 * Plays the game through its controls, with coroutines that tap buttons by name and wait for the
 * game to respond. StartMatch works from the lobby until a match runs, PlayMatch steers or answers
 * screens until the match object is gone, and ReachLobby finds the way back. They share m_Answers,
 * the ordered list of buttons that AnswerScreen may tap, which PlayMatch refills for each match.
 * Waits for a goal have a deadline in unscaled time and throw when it passes.
 */
#include "app/runner/SimulatedPlayer.h"

#include "app/runner/Autopilot.h"
#include "app/runner/Device.h"
#include "app/runner/MatchObserver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Finger.h"
#include "match/instance/GameInstance.h"
#include "match/modes/GameMode.h"
#include "platform/common/Chance.h"
#include "ui/screens/lobby/UIBoostView.h"
#include "ui/screens/lobby/UILobby.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Gorvane::App {

using namespace Engine;

namespace {

// The player looks at the screen this often, in frames and in seconds.
constexpr int FramesPerLook = 12;
// Twelve frames at 60 a second make 0.2 seconds, so the two values must change together. Real time
// is used because a pause that stops scaled time would otherwise keep the player from waking.
const WaitForSeconds NextLook = WaitForSecondsRealtime(0.2);

// Real seconds after which the game counts as stuck.
constexpr double ScreenPatience = 60;
// Covers one whole match with its breaks, while ScreenPatience starts afresh with each wait for a
// screen.
constexpr double MatchPatience = 1800;

constexpr std::array<std::string_view, 6> MatchOffers{"CraftButton",      "HalftimeGetBiggerButton",
                                                      "AddTimeButton",    "ReviveButton",
                                                      "TripleGoldButton", "AddHeroPercentButton"};

// What leads on from a screen when no offer is wanted, best first.
constexpr std::array<std::string_view, 11> WaysOn{
    "AcceptTermsButton",        "RateUsNoButton",        "CollectButton",        "HalftimeContinueButton",
    "HalftimeNoThanksButton",   "TimesUpNoThanksButton", "ReviveNoThanksButton", "TripledGoldContinueButton",
    "TripleGoldNoThanksButton", "SelectHeroButton",      "HeroNoThanksButton"};

std::string_view ModeButton(EGameMode Mode) {
    return Mode == EGameMode::DESTROY ? "DestroyModeButton"
           : Mode == EGameMode::ARENA ? "ArenaModeButton"
                                      : "ArcadeModeButton";
}

// The lobby state alone is not enough: the play button must also take a tap, or the next step
// would act too early.
bool IsLobbyFree() {
    return GameInstance::bLobbyState && !Device::IsShowingAd() && Finger::CanTap("PlayButton");
}

void FailAfter(double Deadline, std::string_view Goal) {
    if (Time::UnscaledTime() > Deadline) {
        throw std::runtime_error(fmt::format("The player waited in vain for {}", Goal));
    }
}

}  // namespace

SimulatedPlayer::SimulatedPlayer(float AdAppetite)
    : m_AdAppetite(AdAppetite), m_Answers(WaysOn.begin(), WaysOn.end()) {}

Task<> SimulatedPlayer::ReachLobby() {
    return AnswerUntil("the lobby", IsLobbyFree);
}

// Each step before the last waits for the lobby to be free again. The closing check is needed
// because UseInLobby does nothing when its button cannot be tapped, and is also content with a
// free lobby.
Task<> SimulatedPlayer::StartMatch(EGameMode Mode) {
    co_await UseInLobby("ClaimRewardsButton");
    co_await ChooseMode(Mode);
    co_await BuyUpgrades();
    if (WantsAd()) {
        co_await UseInLobby("HeroAdButton");
    }
    if (WantsAd()) {
        co_await UseInLobby("GetBiggerButton");
    }
    co_await UseInLobby("PlayButton");
    if (!GameMode::bRunning) {
        throw std::runtime_error("The match did not start");
    }
}

Task<> SimulatedPlayer::PlayMatch(FMatchReport& Report) {
    m_Answers.clear();
    // Each offer gets its own draw, once per match. The wanted ones go ahead of the ways on, so
    // that TripleGoldButton is preferred to TripleGoldNoThanksButton when both are on the screen.
    std::ranges::copy_if(MatchOffers, std::back_inserter(m_Answers), [this](auto) { return WantsAd(); });
    m_Answers.insert(m_Answers.end(), WaysOn.begin(), WaysOn.end());

    const Ref<GameMode> Match = GameMode::Find();
    Autopilot Thumb(*Match);
    MatchObserver Observer(Report, *Match);
    const double Deadline = Time::UnscaledTime() + MatchPatience;
    // Polled where the task would go on each frame, and only once in a frame: the observer sees every frame there,
    // and the player wakes at a look's frame or once the match is gone.
    std::int64_t Seen = Time::FrameCount();
    int Frame = 0;
    // Frame is never reset, so looks fall on the 12th, 24th and 36th observed frames. A second
    // poll in the same frame changes nothing, which keeps frames from being counted or observed
    // twice.
    const WaitUntil LookDue([&] {
        const std::int64_t Now = Time::FrameCount();
        if (Now == Seen) {
            return false;
        }
        Seen = Now;
        if (!Match) {
            return true;
        }
        Observer.Observe(*Match);
        return ++Frame % FramesPerLook == 0;
    });
    // The current frame is observed here because Seen already holds it and LookDue will skip it.
    Observer.Observe(*Match);
    do {
        FailAfter(Deadline, "the end of the match");
        // A stopped time scale means that a screen holds the match up, even while it counts as
        // running, so the screen is answered instead of steering.
        if (GameMode::bRunning && Time::TimeScale() > 0) {
            Thumb.Steer();
        } else {
            AnswerScreen();
        }
        co_await LookDue;
    } while (Match);
}

Task<> SimulatedPlayer::ChooseMode(EGameMode Mode) {
    if (GameInstance::SelectedGameMode == Mode) {
        co_return;
    }
    Finger::Tap("ModeButton");
    // The condition does the tapping itself: the wait ends when the mode's button takes the tap,
    // and until then whatever else is on the screen gets answered.
    co_await AnswerUntil("the choice of modes",
                         [Mode] { return !Device::IsShowingAd() && Finger::Tap(ModeButton(Mode)); });
    co_await ReachLobby();
}

Task<> SimulatedPlayer::BuyUpgrades() {
    // A copy, so that the loop holds even if the lobby changes its list while the task is waiting.
    const std::vector<Ref<UIBoostView>> Upgrades = GameInstance::I().UILobby->BoostViews;
    for (const Ref<UIBoostView>& Upgrade : Upgrades) {
        // The draw for an ad is made only when the cost is not shown.
        if (Upgrade->CostView->IsActiveSelf() || WantsAd()) {
            co_await UseInLobby(Upgrade->MainButton->GetName());
        }
    }
}

Task<> SimulatedPlayer::UseInLobby(std::string_view Control) {
    // A button that cannot be tapped is passed over without waiting. After a tap, one look goes by
    // before the check, since the lobby may still seem free until the tap has taken effect.
    if (Finger::Tap(Control)) {
        co_await NextLook;
        co_await AnswerUntil("the lobby or the match", [] { return GameMode::bRunning || IsLobbyFree(); });
    }
}

// The goal is only viewed, so its text must outlive the wait; string literals do.
Task<> SimulatedPlayer::AnswerUntil(std::string_view Goal, std::function<bool()> Done) {
    const double Deadline = Time::UnscaledTime() + ScreenPatience;
    while (!Done()) {
        FailAfter(Deadline, Goal);
        AnswerScreen();
        co_await NextLook;
    }
}

// At most one tap, found in one walk over the screens.
void SimulatedPlayer::AnswerScreen() {
    if (Device::IsShowingAd()) {
        return;
    }
    const Object* Answer = Finger::FindFirst(m_Answers);
    if (!Answer) {
        return;
    }
    // An offer is taken at most once a match. With it gone from the list, a screen that stays open
    // is left by its other button at the next look. The name is read before the tap, which may
    // close the screen the button belongs to.
    if (std::ranges::find(MatchOffers, Answer->GetName()) != MatchOffers.end()) {
        std::erase(m_Answers, Answer->GetName());
    }
    Finger::Tap(*Answer);
}

// Each call is a new draw, so two calls in a row can differ.
bool SimulatedPlayer::WantsAd() const {
    return Platform::Chance(m_AdAppetite);
}

}  // namespace Gorvane::App
