/*
 * Plays one session from loading to the lobby after a match, and reports why it stalled if it did.
 * PlayThrough starts the coroutine Play and then advances the run, with a condition that both
 * looks for the end and hurries the match along. The two share an FOutcome, which Play fills in
 * and PlayThrough reads.
 */
#include "fuzz/support/Playthrough.h"

#include "app/runner/SimulatedPlayer.h"
#include "content/Content.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "match/boosts/HeroBoosts.h"
#include "match/config/Configs.h"
#include "match/hero/Hero.h"
#include "match/instance/GameInstance.h"
#include "match/modes/GameMode.h"
#include "platform/common/Chance.h"

#include <memory>

namespace Fuzz {

using namespace Engine;
using namespace Gorvane;

namespace {

constexpr double FrameSeconds = 0.1;
constexpr double PatienceSeconds = 400;
constexpr float AdAppetite = 0.6f;
constexpr int FramesPerHurry = 100;
constexpr float DeathChance = 0.4f;
constexpr float LastSeconds = 3;

struct FOutcome {
    bool bEnded = false;
    std::optional<std::string> Failure;
};

// The pointer is taken by value, so the coroutine keeps the outcome alive even if PlayThrough has
// given up and returned.
Task<> Play(std::shared_ptr<FOutcome> Outcome) {
    App::SimulatedPlayer Player(AdAppetite);
    App::FMatchReport Report;
    try {
        co_await Player.ReachLobby();
        co_await Player.StartMatch(GameInstance::SelectedGameMode);
        co_await Player.PlayMatch(Report);
        co_await Player.ReachLobby();
    } catch (const std::runtime_error& Stuck) {
        Outcome->Failure = Stuck.what();
    }
    // Set after a failure too, so that a stuck player ends the wait at once instead of using up
    // the patience.
    Outcome->bEnded = true;
}

// Brings about what a short match would seldom see: a boost, then death or the last seconds.
void HurryMatch(GameMode& Match) {
    Hero& Player = *Match.GetPlayerHero();
    if (const FBoost* Boost = Configs::GetRandomBoost()) {
        Player.HeroBoosts->AddBoost(*Boost);
    }
    if (!Match.GetEnemies().empty() && Platform::Chance(DeathChance)) {
        Player.HandleDeath(false);
    } else if (Match.GetGameTime() > LastSeconds) {
        // The amount is negative: at a game time of 50 it is 3 - 50 = -47.
        Match.AddExtraTime(LastSeconds - Match.GetGameTime(), false);
    }
}

}  // namespace

std::optional<std::string> PlayThrough(FuzzRun& Run) {
    Content::Register();
    SceneManager::LoadScene(GameInstance::LoadingSceneName);
    const auto Outcome = std::make_shared<FOutcome>();
    Play(Outcome).Forget();

    int MatchFrames = 0;
    const auto HasEnded = [&] {
        // The counter comes last, so checks made outside a match or while time stands still do not
        // count towards the 100.
        if (GameMode::bRunning && Time::TimeScale() > 0 && ++MatchFrames % FramesPerHurry == 0) {
            HurryMatch(GameMode::I());
        }
        return Outcome->bEnded;
    };
    if (!Run.RunUntil(HasEnded, PatienceSeconds, FrameSeconds)) {
        return "The match never ended";
    }
    Run.GetRuntime().EnterBackground();
    return Outcome->Failure;
}

}  // namespace Fuzz
