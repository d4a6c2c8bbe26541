/*
 * Drives one frame at a time: input may close or minimise the window, so it is handled before the
 * game steps and the picture is drawn. The last draw list stays in m_Frame, which a screenshot
 * submits again.
 */
#include "engine/desktop/WindowHost.h"

#include "engine/core/Runtime.h"
#include "engine/desktop/Screenshot.h"

#include <SDL.h>

#include <optional>
#include <utility>

namespace Engine {

WindowHost::WindowHost(const FWindowOptions& Options) : m_Window(Options), m_Clock(m_Window.GetRefreshSeconds()) {}

void WindowHost::Attach() const {
    m_Window.FitScreen();
}

bool WindowHost::RunFrame(Runtime& Game) {
    // Waiting while minimised keeps the loop from spinning.
    m_Input.Pump(Game, m_Input.IsInBackground());
    if (m_Input.IsClosed()) {
        return false;
    }
    if (m_Input.IsInBackground()) {
        // Time spent minimised is dropped: the next tick gives one refresh.
        m_Clock.Restart();
        return true;
    }
    Game.Step(m_Clock.Tick());
    Draw();
    m_Clock.WaitForRefresh();
    return true;
}

// What was presented is gone from the renderer, so the frame is drawn once more to be read.
bool WindowHost::SaveScreenshot(const std::string& Path) {
    m_Renderer.Submit(m_Frame);
    return Engine::SaveScreenshot(m_Window.GetRenderer(), Path);
}

void WindowHost::Draw() {
    m_Drawer.Draw(m_Frame);
    // Lives until the end of the function, so it covers both submitting and presenting, but only
    // for the first frame.
    std::optional<DesktopWindow::FLibrarySetUp> FirstFrame;
    if (!std::exchange(m_bDrawn, true)) {
        FirstFrame.emplace();
    }
    m_Renderer.Submit(m_Frame);
    SDL_RenderPresent(m_Window.GetRenderer());
}

}  // namespace Engine
