/*
 * Opens an SDL window with a renderer and gives the game its screen size. The constructor starts
 * video first, trying the display drivers in turn, then makes the window, then its renderer; a
 * failure at any of these steps ends in NoDisplayError. The size and scale queries ask SDL afresh
 * on each call, so they follow a resize. FitScreen copies the drawable size into Application
 * before it has the canvases lay themselves out.
 */
#include "engine/desktop/DesktopWindow.h"

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

#include <SDL.h>
#include <fmt/core.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace Engine {
namespace {

// Of the desktop's usable height, so that the title bar fits too.
constexpr float DesktopShare = 0.9f;

// A variable set to an empty string counts as not set.
bool IsSet(const char* Variable) {
    const char* Value = std::getenv(Variable);
    return Value && *Value;
}

// Only drivers that show a window to a person: without a display SDL would settle for an invisible one.
std::vector<const char*> FindDisplayDrivers() {
    // A driver named in the environment is the only one tried, even if DISPLAY or WAYLAND_DISPLAY
    // is set as well.
    if (IsSet("SDL_VIDEODRIVER")) {
        return {std::getenv("SDL_VIDEODRIVER")};
    }
    std::vector<const char*> Drivers;
    if (IsSet("DISPLAY")) {
        Drivers.push_back("x11");
    }
    if (IsSet("WAYLAND_DISPLAY")) {
        Drivers.push_back("wayland");
    }
    return Drivers;
}

void StartVideo() {
    const std::vector<const char*> Drivers = FindDisplayDrivers();
    if (Drivers.empty()) {
        throw NoDisplayError("--window needs a display, and neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    std::string Errors;
    for (const char* Driver : Drivers) {
        // Override priority is needed because an SDL hint of lower priority gives way to an
        // environment variable of the same name.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, Driver, SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            return;
        }
        Errors += fmt::format("{}{}: {}", Errors.empty() ? "" : "; ", Driver, SDL_GetError());
    }
    throw NoDisplayError(fmt::format("no display could be opened ({})", Errors));
}

glm::ivec2 FitToDesktop() {
    SDL_Rect Usable{};
    if (SDL_GetDisplayUsableBounds(0, &Usable) != 0) {
        // Half the phone's screen, 540 by 960, when the desktop's size is unknown.
        return DesktopWindow::PhoneScreen / 2;
    }
    const glm::vec2 Phone(DesktopWindow::PhoneScreen);
    // The tightest limit wins, and 1 keeps the window from growing past the phone's size. A usable
    // area of 1920 by 1040 gives 1.6 across and 0.4875 down, so the window is about 526 by 936.
    const float Scale = std::min({1.f, DesktopShare * static_cast<float>(Usable.w) / Phone.x,
                                  DesktopShare * static_cast<float>(Usable.h) / Phone.y});
    return glm::max(glm::ivec2(Phone * Scale), glm::ivec2(1));
}

double FindRefreshSeconds() {
    SDL_DisplayMode Mode{};
    // SDL reports a rate of 0 when it does not know it; 60 stands in then.
    const bool bKnown = SDL_GetCurrentDisplayMode(0, &Mode) == 0 && Mode.refresh_rate > 0;
    return 1.0 / (bKnown ? Mode.refresh_rate : 60);
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer counts these calls, so each disable needs its enable; tying them to a lifetime
// pairs them even when an exception leaves the scope.
DesktopWindow::FLibrarySetUp::FLibrarySetUp() {
    __lsan_disable();
}

DesktopWindow::FLibrarySetUp::~FLibrarySetUp() {
    __lsan_enable();
}
#else
DesktopWindow::FLibrarySetUp::FLibrarySetUp() = default;
DesktopWindow::FLibrarySetUp::~FLibrarySetUp() = default;
#endif

void DesktopWindow::FSdlDeleter::operator()(SDL_Window* Window) const {
    SDL_DestroyWindow(Window);
}

void DesktopWindow::FSdlDeleter::operator()(SDL_Renderer* Renderer) const {
    SDL_DestroyRenderer(Renderer);
}

DesktopWindow::DesktopWindow(const FWindowOptions& Options) {
    const FLibrarySetUp Loading;
    StartVideo();
    // FitToDesktop runs even when a size is given, and it asks about the display, so video must
    // have started.
    const glm::ivec2 Size = Options.Size.value_or(FitToDesktop());
    m_Window.reset(SDL_CreateWindow(Options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Size.x,
                                    Size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (m_Window) {
        m_Renderer.reset(SDL_CreateRenderer(m_Window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    }
    // The software renderer is requested without vsync, so presenting may not hold the frame rate.
    if (m_Window && !m_Renderer) {
        m_Renderer.reset(SDL_CreateRenderer(m_Window.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!m_Renderer) {
        // The message is copied before the clean-up calls can replace it. The destructor does not
        // run when a constructor throws, so the window and SDL are shut down here, in that order.
        const std::string Error = SDL_GetError();
        m_Window.reset();
        SDL_Quit();
        throw NoDisplayError(fmt::format("the display refused a window: {}", Error));
    }
    m_RefreshSeconds = FindRefreshSeconds();
}

DesktopWindow::~DesktopWindow() {
    // The renderer goes before its window and both before SDL_Quit; left to the members' own
    // destruction, they would go after it.
    m_Renderer.reset();
    m_Window.reset();
    SDL_Quit();
}

std::uint32_t DesktopWindow::GetId() const {
    return SDL_GetWindowID(m_Window.get());
}

glm::ivec2 DesktopWindow::GetPixelSize() const {
    glm::ivec2 Size(1);
    SDL_GetRendererOutputSize(m_Renderer.get(), &Size.x, &Size.y);
    return glm::max(Size, glm::ivec2(1));
}

Vec2 DesktopWindow::GetPixelsPerPoint() const {
    glm::ivec2 Points(1);
    SDL_GetWindowSize(m_Window.get(), &Points.x, &Points.y);
    // A window 540 points wide with 1080 pixels across gives 2. Both sizes are at least 1, so the
    // division is defined.
    return Vec2(GetPixelSize()) / Vec2(glm::max(Points, glm::ivec2(1)));
}

void DesktopWindow::FitScreen() const {
    const glm::ivec2 Pixels = GetPixelSize();
    Application::ScreenWidth = Pixels.x;
    Application::ScreenHeight = Pixels.y;
    for (const auto& Each : World::Get().GetObjects()) {
        if (Canvas* Root = Each->GetComponent<Canvas>()) {
            Root->FitScreen();
        }
    }
}

}  // namespace Engine
