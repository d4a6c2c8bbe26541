#pragma once

#include "engine/core/Math.h"

#include <chrono>
#include <cstdint>
#include <optional>

union SDL_Event;
struct SDL_WindowEvent;

namespace Engine {

class DesktopWindow;
class Runtime;

// Hands a window's events to the running game: the left mouse button and a touch are its one finger, W, A, S and D
// its keys; losing focus and minimising raise the application's focus and pause hooks, as on a phone.
class DesktopInput {
public:
    explicit DesktopInput(const DesktopWindow& Window) : m_Window(Window) {}

    // Handles every pending event; Wait blocks until there is one.
    void Pump(Runtime& Game, bool bWait = false);
    bool IsClosed() const { return m_bClosed; }
    // Minimised: the game sleeps.
    bool IsInBackground() const { return m_bInBackground; }
    // Sends what a phone sends when the game is quit, as far as it has not been sent yet: focus lost, then pause.
    void Quit(Runtime& Game);

private:
    void Handle(Runtime& Game, const SDL_Event& Event);
    void HandleWindow(Runtime& Game, const SDL_WindowEvent& Event);
    void LoseFocus(Runtime& Game);
    void GoToBackground(Runtime& Game);
    void ComeBack(Runtime& Game);
    // A finger lifted and every key let go, as when the window no longer hears them.
    void LetGoOfAll();
    // Window coordinates to screen pixels from the lower left corner.
    Vec2 FromWindow(int X, int Y) const;
    Vec2 FromTouch(float X, float Y) const;

    const DesktopWindow& m_Window;
    std::optional<std::int64_t> m_Finger;
    bool m_bFocused = true;
    bool m_bInBackground = false;
    bool m_bClosed = false;
    std::chrono::steady_clock::time_point m_WentAway;
};

}  // namespace Engine
