/*
 * Turns SDL's events into calls on the pointer, the keys and the running game. Pump drains the
 * queue into Handle, which passes window events on to HandleWindow. The left mouse button and one
 * finger share a single pointer: while m_Finger holds an id, the mouse is ignored. m_bFocused and
 * m_bInBackground remember what the game was last told, so that repeated window events do not tell
 * it twice.
 */
#include "engine/desktop/DesktopInput.h"

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/desktop/DesktopWindow.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"

#include <SDL.h>

#include <array>
#include <utility>

namespace Engine {
namespace {

struct FKeyBinding {
    SDL_Scancode Code;
    EKey Key;
};

// By position, so that the keys lie under the same fingers on every layout.
constexpr std::array<FKeyBinding, 4> Keys{
    {{SDL_SCANCODE_W, EKey::W}, {SDL_SCANCODE_A, EKey::A}, {SDL_SCANCODE_S, EKey::S}, {SDL_SCANCODE_D, EKey::D}}};

// A key without a binding changes nothing.
void SetKey(SDL_Scancode Code, bool bHeld) {
    for (const FKeyBinding& Binding : Keys) {
        if (Binding.Code == Code) {
            Input::SetKeyHeld(Binding.Key, bHeld);
        }
    }
}

bool IsLeftButton(const SDL_MouseButtonEvent& Event) {
    // A touch also comes as a mouse event; it is taken as a touch.
    return Event.button == SDL_BUTTON_LEFT && Event.which != SDL_TOUCH_MOUSEID;
}

}  // namespace

void DesktopInput::Pump(Runtime& Game, bool bWait) {
    SDL_Event Event;
    // The wait takes its event off the queue, so that one is handled here; the loop below then
    // empties the rest without blocking. A failed wait falls through to the loop.
    if (bWait && SDL_WaitEvent(&Event)) {
        Handle(Game, Event);
    }
    while (SDL_PollEvent(&Event)) {
        Handle(Game, Event);
    }
}

// The game hears of a loss of focus and a pause, unless going to the background has told it
// already.
void DesktopInput::Quit(Runtime& Game) {
    if (!m_bInBackground) {
        GoToBackground(Game);
    }
}

void DesktopInput::Handle(Runtime& Game, const SDL_Event& Event) {
    switch (Event.type) {
        case SDL_QUIT:
            m_bClosed = true;
            break;
        case SDL_WINDOWEVENT:
            HandleWindow(Game, Event.window);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            SetKey(Event.key.keysym.scancode, Event.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (IsLeftButton(Event.button) && !m_Finger) {
                Pointer::Press(FromWindow(Event.button.x, Event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (Event.motion.which != SDL_TOUCH_MOUSEID && !m_Finger) {
                Pointer::Move(FromWindow(Event.motion.x, Event.motion.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (IsLeftButton(Event.button) && !m_Finger) {
                Pointer::Release();
            }
            break;
        case SDL_FINGERDOWN:
            // A second finger is ignored, and does not take over when the first lifts: it must
            // come down anew.
            if (!m_Finger) {
                m_Finger = Event.tfinger.fingerId;
                Pointer::Press(FromTouch(Event.tfinger.x, Event.tfinger.y));
            }
            break;
        case SDL_FINGERMOTION:
            // An empty m_Finger equals no id, so a finger let go by LetGoOfAll moves and releases
            // nothing afterwards.
            if (m_Finger == Event.tfinger.fingerId) {
                Pointer::Move(FromTouch(Event.tfinger.x, Event.tfinger.y));
            }
            break;
        case SDL_FINGERUP:
            if (m_Finger == Event.tfinger.fingerId) {
                m_Finger.reset();
                Pointer::Release();
            }
            break;
        default:
            break;
    }
}

void DesktopInput::HandleWindow(Runtime& Game, const SDL_WindowEvent& Event) {
    switch (Event.event) {
        case SDL_WINDOWEVENT_CLOSE:
            m_bClosed = true;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            m_Window.FitScreen();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            LoseFocus(Game);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            // In the background this is skipped, as ComeBack gives the focus itself once the pause
            // has ended.
            if (!m_bFocused && !m_bInBackground) {
                m_bFocused = true;
                Game.SetFocus(true);
            }
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            // Where both events come, the second must not restart the time away.
            if (!m_bInBackground) {
                GoToBackground(Game);
            }
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (m_bInBackground) {
                ComeBack(Game);
            }
            break;
        default:
            break;
    }
}

// Keys and pointer are let go even when the focus had gone already, and before the game hears of
// it.
void DesktopInput::LoseFocus(Runtime& Game) {
    LetGoOfAll();
    if (std::exchange(m_bFocused, false)) {
        Game.SetFocus(false);
    }
}

void DesktopInput::GoToBackground(Runtime& Game) {
    LoseFocus(Game);
    m_bInBackground = true;
    m_WentAway = std::chrono::steady_clock::now();
    Game.SetPaused(true);
}

// A phone that resumes an application gives it focus as well.
void DesktopInput::ComeBack(Runtime& Game) {
    m_bInBackground = false;
    // In seconds, from a clock that changes to the system time do not move: 2500 ms away gives
    // 2.5.
    const std::chrono::duration<double> Away = std::chrono::steady_clock::now() - m_WentAway;
    Game.SetPaused(false, Away.count());
    m_bFocused = true;
    Game.SetFocus(true);
}

void DesktopInput::LetGoOfAll() {
    m_Finger.reset();
    Pointer::Release();
    for (const FKeyBinding& Binding : Keys) {
        Input::SetKeyHeld(Binding.Key, false);
    }
}

Vec2 DesktopInput::FromWindow(int X, int Y) const {
    // The half point aims at the middle of the point. At 2 pixels per point and a screen height of
    // 1200, (10, 20) becomes (21, 41), and with y turned to run upwards (21, 1159).
    const Vec2 Pixels = (Vec2(static_cast<float>(X), static_cast<float>(Y)) + 0.5f) * m_Window.GetPixelsPerPoint();
    return {Pixels.x, static_cast<float>(*Application::ScreenHeight) - Pixels.y};
}

// SDL gives touches as fractions from the top left: (0.25, 0.25) on an 800 by 600 screen becomes
// (200, 450).
Vec2 DesktopInput::FromTouch(float X, float Y) const {
    return Vec2(X, 1 - Y) * Application::GetScreenSize();
}

}  // namespace Engine
