#pragma once

#include "engine/core/Math.h"

#include <glm/vec2.hpp>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace Engine {

// No window could be opened: there is no display, or it refused one.
class NoDisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct FWindowOptions {
    std::string Title = "Gorvane";
    // In pixels; none scales the phone's portrait screen to fit the desktop.
    std::optional<glm::ivec2> Size;
};

// A resizable desktop window and its renderer, which presents once per display refresh. SDL's video starts with the
// first window and ends with it. The game's screen is the window's drawable area.
class DesktopWindow {
public:
    // The phone's screen, which the window takes the shape of.
    static constexpr glm::ivec2 PhoneScreen{1080, 1920};

    // While one lives, what is allocated is not taken for a leak. The display's libraries keep what they allocate
    // as they set themselves up, and SDL unloads them at the end, after which it would read as leaked.
    class FLibrarySetUp {
    public:
        FLibrarySetUp();
        FLibrarySetUp(const FLibrarySetUp&) = delete;
        FLibrarySetUp& operator=(const FLibrarySetUp&) = delete;
        ~FLibrarySetUp();
    };

    // Throws NoDisplayError.
    explicit DesktopWindow(const FWindowOptions& Options);
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;
    ~DesktopWindow();

    SDL_Window* GetWindow() const { return m_Window.get(); }
    SDL_Renderer* GetRenderer() const { return m_Renderer.get(); }
    std::uint32_t GetId() const;
    // The drawable area, in pixels.
    glm::ivec2 GetPixelSize() const;
    // Window coordinates, which the mouse reports, to pixels.
    Vec2 GetPixelsPerPoint() const;
    double GetRefreshSeconds() const { return m_RefreshSeconds; }

    // Makes the game's screen the drawable area and lays every canvas out for it again.
    void FitScreen() const;

private:
    struct FSdlDeleter {
        void operator()(SDL_Window* Window) const;
        void operator()(SDL_Renderer* Renderer) const;
    };

    std::unique_ptr<SDL_Window, FSdlDeleter> m_Window;
    std::unique_ptr<SDL_Renderer, FSdlDeleter> m_Renderer;
    double m_RefreshSeconds = 1.0 / 60;
};

}  // namespace Engine
