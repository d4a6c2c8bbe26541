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
#include <array>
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
constexpr int FloorFrames = 1200;
constexpr std::size_t Reserve = 10000;

// Microseconds of each frame's parts, in the order they run.
struct FFrameTimes {
    enum EPart { Simulation, Build, Submit, Present, Drawing, Whole, PartCount };
    static constexpr std::array<const char*, PartCount> Names{"sim", "build", "submit", "present", "draw", "frame"};

    std::array<std::vector<double>, PartCount> Parts;
    double Triangles = 0;
    double Texts = 0;

    FFrameTimes() {
        for (std::vector<double>& Each : Parts) {
            Each.reserve(Reserve);
        }
    }

    void Add(double SimulationTime, double BuildTime, double SubmitTime, double PresentTime) {
        Parts[Simulation].push_back(SimulationTime);
        Parts[Build].push_back(BuildTime);
        Parts[Submit].push_back(SubmitTime);
        Parts[Present].push_back(PresentTime);
        Parts[Drawing].push_back(BuildTime + SubmitTime + PresentTime);
        Parts[Whole].push_back(SimulationTime + BuildTime + SubmitTime + PresentTime);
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

void ReportPercentiles(benchmark::State& State, const std::string& Name, const std::vector<double>& Microseconds) {
    State.counters[Name + "_p50_ms"] = Percentile(Microseconds, 0.5) / 1000;
    State.counters[Name + "_p99_ms"] = Percentile(Microseconds, 0.99) / 1000;
}

void Report(benchmark::State& State, const FFrameTimes& Times) {
    for (int Part = 0; Part < FFrameTimes::PartCount; ++Part) {
        ReportPercentiles(State, FFrameTimes::Names[Part], Times.Parts[Part]);
    }
    const double Simulation = std::max(Mean(Times.Parts[FFrameTimes::Simulation]), 1e-9);
    State.counters["draw_to_sim"] = Mean(Times.Parts[FFrameTimes::Drawing]) / Simulation;
    State.counters["build_to_sim"] = Mean(Times.Parts[FFrameTimes::Build]) / Simulation;
    const auto Frames = static_cast<double>(Times.Parts[FFrameTimes::Whole].size());
    State.counters["frames"] = Frames;
    State.counters["triangles"] = Times.Triangles / std::max(Frames, 1.);
    State.counters["texts"] = Times.Texts / std::max(Frames, 1.);
}

std::string GetRendererName(SDL_Renderer* Renderer) {
    SDL_RendererInfo Info{};
    SDL_GetRendererInfo(Renderer, &Info);
    return Info.name ? Info.name : "";
}

// A window of the benchmark's size, drawn as fast as it goes by the renderer the window picks, or by the one named.
class BenchWindow {
public:
    explicit BenchWindow(const char* Driver) : m_Driver(Driver), m_Window({.Size = WindowSize}) {
        SDL_RenderSetVSync(m_Window.GetRenderer(), 0);
    }

    Engine::DesktopWindow& Get() { return m_Window; }
    SDL_Renderer* GetRenderer() const { return m_Window.GetRenderer(); }

private:
    // Hints set while the window makes its renderer. A renderer named by a hint would not batch its calls unless
    // told to, as the window's own does. SDL would present the software renderer's pixels through an OpenGL
    // texture, at the display's pace; straight to X11 they cost less.
    class FDriverHints {
    public:
        explicit FDriverHints(const char* Driver) : m_bSet(Driver != nullptr) {
            if (m_bSet) {
                SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, Driver, SDL_HINT_OVERRIDE);
                SDL_SetHintWithPriority(SDL_HINT_RENDER_BATCHING, "1", SDL_HINT_OVERRIDE);
                SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
            }
        }
        FDriverHints(const FDriverHints&) = delete;
        FDriverHints& operator=(const FDriverHints&) = delete;
        ~FDriverHints() {
            if (m_bSet) {
                for (const char* Hint :
                     {SDL_HINT_RENDER_DRIVER, SDL_HINT_RENDER_BATCHING, SDL_HINT_FRAMEBUFFER_ACCELERATION}) {
                    SDL_ResetHint(Hint);
                }
            }
        }

    private:
        bool m_bSet;
    };

    FDriverHints m_Driver;
    Engine::DesktopWindow m_Window;
};

// The game's frames drawn into a window as fast as they go: a simulated session whose every frame is drawn and
// presented, with the simulation, the draw list's build, its submission and the present timed apart.
class DrawnSession {
public:
    DrawnSession(App::FSessionOptions Options, const char* Driver)
        : m_Window(Driver), m_Renderer(m_Window.GetRenderer()), m_Game(std::move(Options)) {
        m_Window.Get().FitScreen();
        m_Game.EventFrameEnded.Add([this] { DrawFrame(); });
    }

    App::Session& GetGame() { return m_Game; }
    std::string GetRendererName() const { return ::GetRendererName(m_Window.GetRenderer()); }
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
        const double BuildTime = m_Watch.Lap();
        m_Renderer.Submit(m_List);
        const double SubmitTime = m_Watch.Lap();
        SDL_RenderPresent(m_Window.GetRenderer());
        const double PresentTime = m_Watch.Lap();
        if (m_Counted && m_Counted()) {
            m_Times.Add(SimulationTime, BuildTime, SubmitTime, PresentTime);
            m_Times.Triangles += static_cast<double>(m_List.Indices.size() / 3);
            m_Times.Texts += static_cast<double>(m_List.Texts.size());
        }
    }

    BenchWindow m_Window;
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
        "No display: run it on one, e.g. scripts/on-display scripts/bench --benchmark_filter=Window");
    return false;
}

// Whether SDL offers a renderer of that name here, as SDL_GetRenderDriverInfo lists them.
bool OffersDriver(const char* Driver) {
    const Engine::DesktopWindow::FLibrarySetUp Loading;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return false;
    }
    bool bOffered = false;
    for (int Index = 0; Index < SDL_GetNumRenderDrivers(); ++Index) {
        SDL_RendererInfo Info{};
        bOffered = bOffered || (SDL_GetRenderDriverInfo(Index, &Info) == 0 && std::string(Info.name) == Driver);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return bOffered;
}

// The platform's floor under every frame: a bare clear and present of the benchmark's frame with one of SDL's
// renderers, with nothing drawn.
void WindowFloor(benchmark::State& State, const char* Driver) {
    if (!HasDisplay(State)) {
        return;
    }
    if (!OffersDriver(Driver)) {
        State.SkipWithError("SDL offers no such renderer here");
        return;
    }
    for (auto _ : State) {
        BenchWindow Window(Driver);
        SDL_Renderer* Renderer = Window.GetRenderer();
        std::array<std::vector<double>, 3> Times;
        for (std::vector<double>& Each : Times) {
            Each.reserve(FloorFrames);
        }
        Stopwatch Watch;
        for (int Frame = 0; Frame < FloorFrames; ++Frame) {
            SDL_SetRenderDrawColor(Renderer, 18, 20, 28, 255);
            SDL_RenderClear(Renderer);
            const double Clear = Watch.Lap();
            SDL_RenderPresent(Renderer);
            const double Present = Watch.Lap();
            Times[0].push_back(Clear);
            Times[1].push_back(Present);
            Times[2].push_back(Clear + Present);
        }
        ReportPercentiles(State, "clear", Times[0]);
        ReportPercentiles(State, "present", Times[1]);
        ReportPercentiles(State, "floor", Times[2]);
        State.SetLabel(GetRendererName(Renderer));
    }
}
BENCHMARK_CAPTURE(WindowFloor, opengl, "opengl")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(WindowFloor, opengles2, "opengles2")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(WindowFloor, software, "software")->Unit(benchmark::kMillisecond)->Iterations(1);

// The lobby as it stands after a cold start, or a new player's first match of a mode, played by the simulated
// player, from the end of the countdown to the results.
void WindowFrame(benchmark::State& State, std::optional<EGameMode> Mode, const char* Driver) {
    if (!HasDisplay(State)) {
        return;
    }
    if (Driver && !OffersDriver(Driver)) {
        State.SkipWithError("SDL offers no such renderer here");
        return;
    }
    for (auto _ : State) {
        DrawnSession Drawn({.Mode = Mode, .Matches = Mode ? 1 : 0, .AdAppetite = 0}, Driver);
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
BENCHMARK_CAPTURE(WindowFrame, Lobby, std::nullopt, nullptr)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(WindowFrame, Arcade, EGameMode::ARCADE, nullptr)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(WindowFrame, Arena, EGameMode::ARENA, nullptr)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(WindowFrame, Destroy, EGameMode::DESTROY, nullptr)->Unit(benchmark::kMillisecond)->Iterations(1);
// The same match drawn by SDL's other renderers, which the window passes over.
BENCHMARK_CAPTURE(WindowFrame, Arcade_opengles2, EGameMode::ARCADE, "opengles2")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(WindowFrame, Arcade_software, EGameMode::ARCADE, "software")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
