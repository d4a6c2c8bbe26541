#include "app/runner/Session.h"
#include "bench/Stopwatch.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/desktop/DesktopWindow.h"
#include "engine/desktop/DrawListRenderer.h"
#include "engine/draw/SceneDrawer.h"
#include "match/modes/GameMode.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Gorvane;

constexpr glm::ivec2 WindowSize{540, 960};
constexpr int LobbyFrames = 600;
constexpr std::size_t Reserve = 10000;

// Microseconds of each frame's parts.
struct FFrameTimes {
    std::vector<double> Simulation;
    std::vector<double> Drawing;
    std::vector<double> Whole;

    FFrameTimes() {
        for (std::vector<double>* Each : {&Simulation, &Drawing, &Whole}) {
            Each->reserve(Reserve);
        }
    }

    void Add(double SimulationTime, double DrawingTime) {
        Simulation.push_back(SimulationTime);
        Drawing.push_back(DrawingTime);
        Whole.push_back(SimulationTime + DrawingTime);
    }
};

double Percentile(std::vector<double> Values, double Share) {
    if (Values.empty()) {
        return 0;
    }
    const auto Rank = Values.begin() + static_cast<std::ptrdiff_t>(Share * static_cast<double>(Values.size() - 1));
    std::nth_element(Values.begin(), Rank, Values.end());
    return *Rank;
}

double Mean(const std::vector<double>& Values) {
    double Sum = 0;
    for (const double Each : Values) {
        Sum += Each;
    }
    return Values.empty() ? 0 : Sum / static_cast<double>(Values.size());
}

void Report(benchmark::State& State, const FFrameTimes& Times) {
    const auto Milliseconds = [](double Microseconds) { return Microseconds / 1000; };
    for (const auto& [Name, Values] :
         {std::pair{"frame", &Times.Whole}, std::pair{"sim", &Times.Simulation}, std::pair{"draw", &Times.Drawing}}) {
        State.counters[std::string(Name) + "_p50_ms"] = Milliseconds(Percentile(*Values, 0.5));
        State.counters[std::string(Name) + "_p99_ms"] = Milliseconds(Percentile(*Values, 0.99));
    }
    State.counters["draw_to_sim"] = Mean(Times.Drawing) / std::max(Mean(Times.Simulation), 1e-9);
    State.counters["frames"] = static_cast<double>(Times.Whole.size());
}

// The game's frames drawn into a window as fast as they go: a simulated session whose every frame is drawn and
// presented, with the simulation's and the drawing's time taken apart.
class DrawnSession {
public:
    explicit DrawnSession(App::FSessionOptions Options)
        : m_Window({.Size = WindowSize}), m_Renderer(m_Window.GetRenderer()), m_Game(std::move(Options)) {
        // The frames' own speed, not the display's.
        SDL_RenderSetVSync(m_Window.GetRenderer(), 0);
        m_Window.FitScreen();
        m_Game.EventFrameEnded.Add([this] { DrawFrame(); });
    }

    App::Session& GetGame() { return m_Game; }
    std::string GetRendererName() const {
        SDL_RendererInfo Info{};
        SDL_GetRendererInfo(m_Window.GetRenderer(), &Info);
        return Info.name ? Info.name : "";
    }
    // Frames that pass while it holds count.
    void CountWhile(std::function<bool()> Counted) { m_Counted = std::move(Counted); }
    const FFrameTimes& GetTimes() const { return m_Times; }

    void StepFrames(int Frames) {
        for (int Frame = 0; Frame < Frames; ++Frame) {
            Engine::Runtime::Current().Step(App::Session::FrameTime);
            DrawFrame();
        }
    }

private:
    void DrawFrame() {
        const double SimulationTime = m_Watch.Lap();
        m_Drawer.Draw(m_List);
        m_Renderer.Submit(m_List);
        SDL_RenderPresent(m_Window.GetRenderer());
        const double DrawingTime = m_Watch.Lap();
        if (m_Counted && m_Counted()) {
            m_Times.Add(SimulationTime, DrawingTime);
        }
    }

    Engine::DesktopWindow m_Window;
    Engine::DrawListRenderer m_Renderer;
    Engine::SceneDrawer m_Drawer;
    Engine::FDrawList m_List;
    App::Session m_Game;
    std::function<bool()> m_Counted;
    FFrameTimes m_Times;
    Stopwatch m_Watch;
};

bool HasDisplay(benchmark::State& State) {
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) {
        return true;
    }
    State.SkipWithError(
        "No display: run it under xvfb-run -a, e.g. xvfb-run -a scripts/bench --benchmark_filter=Window");
    return false;
}

// The lobby as it stands after a cold start, or a new player's first match of a mode, played by the simulated
// player, from the end of the countdown to the results.
void WindowFrame(benchmark::State& State, std::optional<EGameMode> Mode) {
    if (!HasDisplay(State)) {
        return;
    }
    for (auto _ : State) {
        DrawnSession Drawn({.Mode = Mode, .Matches = Mode ? 1 : 0, .AdAppetite = 0});
        Drawn.GetGame().Launch();
        if (Mode) {
            Drawn.CountWhile([] { return GameMode::bRunning && Engine::Time::DeltaTime() > 0; });
            Drawn.GetGame().PlayMatch();
        } else {
            Drawn.CountWhile([] { return true; });
            Drawn.StepFrames(LobbyFrames);
        }
        Report(State, Drawn.GetTimes());
        State.SetLabel(Drawn.GetRendererName());
    }
}
BENCHMARK_CAPTURE(WindowFrame, Lobby, std::nullopt)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(WindowFrame, Arcade, EGameMode::ARCADE)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(WindowFrame, Arena, EGameMode::ARENA)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(WindowFrame, Destroy, EGameMode::DESTROY)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
