/*
 * Runs the simulated player's coroutines by stepping the engine frame by frame until each has
 * finished. Launch comes first, as it sets the clock, the device and the content and asks for the
 * loading scene; PlayMatch can then be repeated, since it starts and ends in the lobby. Both go
 * through Run, which hands a failure inside a coroutine to the caller as an exception. Errors that
 * the engine logs on the way are counted by the sink given to the runtime.
 */
#include "app/runner/Session.h"

#include "app/runner/DataFolder.h"
#include "app/runner/Device.h"
#include "content/Content.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PrefsStore.h"
#include "foundation/persistence/Persistence.h"
#include "match/instance/GameInstance.h"
#include "match/profile/User.h"

#include <algorithm>
#include <array>

namespace Gorvane::App {

using namespace Engine;

namespace {

constexpr std::array ModeRota{EGameMode::ARCADE, EGameMode::ARENA, EGameMode::DESTROY};

struct FOutcome {
    bool bDone = false;
    std::exception_ptr Error;
};

// Nobody awaits this task, so an exception has to be stored here to be seen at all. The flag is
// set last and on both paths; without it Run would step frames forever after a failure.
Task<> Supervise(Task<> Work, FOutcome& Outcome) {
    try {
        co_await Work;
    } catch (...) {
        Outcome.Error = std::current_exception();
    }
    Outcome.bDone = true;
}

int HeldGold() {
    return GameInstance::I().User->Inv->GetSoftAmount();
}

float BestScore(EGameMode Mode) {
    const FUser& Profile = GameInstance::I().User->Data;
    if (Mode == EGameMode::DESTROY) {
        return Profile.BestScore_Destroy;
    }
    return static_cast<float>(Mode == EGameMode::ARENA ? Profile.BestScore_Arena : Profile.BestScore_Arcade);
}

}  // namespace

// The runtime is the last member, so the error counts and events that its sink uses are built
// before it and destroyed after it.
Session::Session(FSessionOptions Options)
    : m_Options(std::move(Options)), m_Player(m_Options.AdAppetite), m_Runtime(MakeRuntimeOptions()) {
    // An empty directory asks for no store on disk, so only a named one can fail here. The errors
    // logged while the runtime was built explain the cause.
    if (!m_Options.DataDirectory.empty() && !PrefsStore::Get().IsOnDisk()) {
        std::string Problem = "Cannot keep the player's data in " + m_Options.DataDirectory;
        for (const auto& [Error, Times] : m_Errors) {
            Problem += ": " + Error;
        }
        throw DataFolder::Unavailable(Problem);
    }
}

int Session::Launch() {
    Boot();
    // The profile is loaded on the first scene, and income is paid in the first level.
    int GoldBefore = 0;
    // Each scene after the loading scene overwrites the amount, so the last one loaded counts. The
    // connection is scoped because the handler refers to a local that is gone after the return.
    const ScopedConnection Watch = SceneManager::SceneLoaded().Add([&](const std::string& Scene, ELoadSceneMode) {
        if (Scene != GameInstance::LoadingSceneName) {
            GoldBefore = HeldGold();
        }
    });
    Run(m_Player.ReachLobby());
    return HeldGold() - GoldBefore;
}

FMatchReport Session::PlayMatch() {
    FMatchReport Report{.Number = m_MatchesPlayed + 1, .Mode = ChooseMode()};
    const double StartTime = Time::UnscaledTime();
    const int AdsBefore = Device::CountAdsShown();

    // The match must be running before it can be played. Gold, ads and the best score are read
    // only after the return to the lobby, so that what the results screens bring is included.
    Run(m_Player.StartMatch(Report.Mode));
    Run(m_Player.PlayMatch(Report));
    Run(m_Player.ReachLobby());

    ++m_MatchesPlayed;
    Report.Ads = Device::CountAdsShown() - AdsBefore;
    Report.Gold = HeldGold();
    Report.BestScore = BestScore(Report.Mode);
    Report.Seconds = Time::UnscaledTime() - StartTime;
    return Report;
}

void Session::Leave() {
    m_Runtime.EnterBackground();
}

void Session::Boot() {
    SetClock();
    Device::Configure(m_Options.Device);
    Content::Register();
    SceneManager::LoadScene(GameInstance::LoadingSceneName);
}

bool Session::RunFrame() {
    m_Runtime.Step(FrameTime);
    return true;
}

FRuntimeOptions Session::MakeRuntimeOptions() {
    // The sink holds this session's address, which is one reason a session must not be copied.
    const auto Sink = [this](const FLogEntry& Entry) {
        if (Entry.Level == ELogLevel::Error) {
            ++m_Errors[Entry.Message];
        }
        EventLogged.Raise(Entry);
    };
    return {.Seed = m_Options.Seed,
            .ClockSource = EClockSource::System,
            .DataDirectory = m_Options.DataDirectory,
            .Sink = Sink};
}

// An earlier absence may have left the saved time ahead of the machine's; the clock never goes back behind it.
void Session::SetClock() const {
    // With the machine at 10:00, a saved time of 12:00 and 3600 seconds away, the clock is set to
    // 13:00.
    const DateTime LastSeen = Larkspur::Persistence::GetTimeFromPersistByKey(GameInstance::IncomeTimeKey, true);
    Clock::SetUtcNow(std::max(Clock::UtcNow(), LastSeen).AddSeconds(m_Options.AwaySeconds));
}

// Without a set mode, the fourth match has three behind it, and 3 % 3 gives ARCADE again. The
// count grows only when a match is completed.
EGameMode Session::ChooseMode() const {
    return m_Options.Mode.value_or(ModeRota[m_MatchesPlayed % ModeRota.size()]);
}

void Session::Run(Task<> Work) {
    FOutcome Outcome;
    Supervise(std::move(Work), Outcome).Forget();
    while (!Outcome.bDone) {
        // No frame runs after this, so the work never finds its outcome gone.
        if (!RunFrame()) {
            throw SessionClosed();
        }
        EventFrameEnded.Raise();
    }
    // Rethrown outside the task, so that the failure reaches whoever called Launch or PlayMatch.
    if (Outcome.Error) {
        std::rethrow_exception(Outcome.Error);
    }
}

}  // namespace Gorvane::App
