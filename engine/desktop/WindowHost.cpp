#include "engine/desktop/WindowHost.h"

#include "engine/core/Runtime.h"

#include <SDL.h>

namespace Engine {

WindowHost::WindowHost(const FWindowOptions& Options) : m_Window(Options), m_Clock(m_Window.GetRefreshSeconds()) {}

void WindowHost::Attach() const {
    m_Window.FitScreen();
}

bool WindowHost::RunFrame(Runtime& Game) {
    m_Input.Pump(Game, m_Input.IsInBackground());
    if (m_Input.IsClosed()) {
        return false;
    }
    if (m_Input.IsInBackground()) {
        m_Clock.Restart();
        return true;
    }
    Game.Step(m_Clock.Tick());
    Draw();
    m_Clock.WaitForRefresh();
    return true;
}

void WindowHost::Draw() {
    SDL_Renderer* Renderer = m_Window.GetRenderer();
    SDL_SetRenderDrawColor(Renderer, 24, 28, 36, 255);
    SDL_RenderClear(Renderer);
    SDL_RenderPresent(Renderer);
}

}  // namespace Engine
