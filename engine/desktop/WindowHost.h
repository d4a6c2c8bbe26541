#pragma once

#include "engine/desktop/DesktopInput.h"
#include "engine/desktop/DesktopWindow.h"
#include "engine/desktop/DrawListRenderer.h"
#include "engine/desktop/FrameClock.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/SceneDrawer.h"

#include <string>

namespace Engine {

class Runtime;

// Runs a game's frames in a desktop window in real time: the window's events, then a frame of the real time since
// the last, then its picture, one frame per display refresh. While the window is minimised no frame runs.
class WindowHost {
public:
    // Throws NoDisplayError.
    explicit WindowHost(const FWindowOptions& Options);

    // Once the run's Runtime exists: the game's screen becomes the window's.
    void Attach() const;
    // One frame, or a wait for events while minimised. False once the window has been closed.
    bool RunFrame(Runtime& Game);
    // Sends the game what a phone sends when it is quit.
    void Quit(Runtime& Game) { m_Input.Quit(Game); }
    // Writes the last frame drawn as a PNG; logs and gives false when it cannot.
    bool SaveScreenshot(const std::string& Path);

    const DesktopWindow& GetWindow() const { return m_Window; }

private:
    void Draw();

    DesktopWindow m_Window;
    DesktopInput m_Input{m_Window};
    FrameClock m_Clock;
    SceneDrawer m_Drawer;
    DrawListRenderer m_Renderer{m_Window.GetRenderer()};
    FDrawList m_Frame;
    bool m_bDrawn = false;
};

}  // namespace Engine
