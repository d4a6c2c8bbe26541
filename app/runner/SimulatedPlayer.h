#pragma once

#include "app/runner/FMatchReport.h"
#include "engine/core/Task.h"

#include <functional>
#include <string_view>
#include <vector>

namespace Gorvane::App {

// Plays the game through its screens, with taps that go through the event system. Its tasks throw when the game
// does not get to where the player expects it.
class SimulatedPlayer {
public:
    // The share of the ad offers that it takes.
    explicit SimulatedPlayer(float AdAppetite);

    // Until the lobby is up and no popup covers it; accepts the terms on the way.
    Engine::Task<> ReachLobby();
    // From the lobby: chooses the mode, spends what can be spent and starts a match.
    Engine::Task<> StartMatch(EGameMode Mode);
    // Plays the running match, and its results, until the level is left.
    Engine::Task<> PlayMatch(FMatchReport& Report);

private:
    Engine::Task<> ChooseMode(EGameMode Mode);
    Engine::Task<> BuyUpgrades();
    // Taps a lobby control if it is there, and sits through the ad that may follow.
    Engine::Task<> UseInLobby(std::string_view Control);
    // Answers whatever is on the screen until Done holds.
    Engine::Task<> AnswerUntil(std::string_view Goal, std::function<bool()> Done);
    void AnswerScreen();
    bool WantsAd() const;

    float m_AdAppetite;
    // The controls that it answers a screen with, best first: the offers that it still means to take in this match,
    // each once, then the ways on.
    std::vector<std::string_view> m_Answers;
};

}  // namespace Gorvane::App
