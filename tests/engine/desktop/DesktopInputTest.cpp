/*
 * Pushes SDL events into the queue of a real window and checks what the game sees of them. The
 * helpers only queue events; nothing reaches the game until RunFrame lets the host take them, so a
 * test pushes first, runs a frame and then looks at the hooks, the button, the stick, the keys or
 * the clock. The window is opened in SetUp, which skips the test where there is no display.
 */
#include "engine/desktop/DesktopInput.h"

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/desktop/WindowHost.h"
#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "tests/engine/ui/UiFixture.h"

#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace Engine {
namespace {

constexpr glm::ivec2 WindowSize{540, 960};

// Each call appends a word and a space, so one string shows the order of the calls and any call
// made twice.
struct Lifecycle final : Behaviour {
    std::string Heard;

    void OnApplicationFocus(bool bFocused) override { Heard += bFocused ? "focus " : "blur "; }
    void OnApplicationPause(bool bPaused) override { Heard += bPaused ? "pause " : "resume "; }
};

// SDL copies the event into its queue, so the address of a parameter is good enough.
void Push(SDL_Event Event) {
    SDL_PushEvent(&Event);
}

// A real window over a bare runtime, with events pushed as the desktop would deliver them.
struct DesktopInputTest : UiFixture {
    void SetUp() override {
        // The skip returns from SetUp before the window is opened, and the test body is then not
        // run.
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
            GTEST_SKIP() << "No display: run under xvfb-run, as scripts/test does";
        }
        Host.emplace(FWindowOptions{.Size = WindowSize});
        Host->Attach();
        // What the display said about the new window, and where its pointer happens to be, is not the test's.
        SDL_PumpEvents();
        // Pumping first brings what the system still holds into SDL's queue, where the flush can
        // drop it; a flush alone could leave it to turn up in a test's first frame.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    std::uint32_t GetId() const { return Host->GetWindow().GetId(); }
    void Window(SDL_WindowEventID What) const {
        Push({.window = {.type = SDL_WINDOWEVENT, .windowID = GetId(), .event = What}});
    }
    void Mouse(Uint32 Type, int X, int Y) const {
        Push({.button = {.type = Type, .windowID = GetId(), .button = SDL_BUTTON_LEFT, .x = X, .y = Y}});
    }
    // SDL gives touches as fractions of the window, 0 to 1, where the mouse comes in pixels.
    void Finger(Uint32 Type, SDL_FingerID Id, float X, float Y) const {
        Push({.tfinger = {.type = Type, .fingerId = Id, .x = X, .y = Y}});
    }
    void Key(Uint32 Type, SDL_Scancode Code) const {
        SDL_Event Event{.key = {.type = Type, .windowID = GetId()}};
        // The key symbol stays zero, so the key can be told only by its scancode.
        Event.key.keysym.scancode = Code;
        Push(Event);
    }
    bool RunFrame() { return Host->RunFrame(GetRuntime()); }

    Lifecycle& Hooks = Object::Create("Hooks").AddComponent<Lifecycle>();
    std::optional<WindowHost> Host;
};

TEST_F(DesktopInputTest, TheGameScreenIsTheWindowAndFollowsItsSize) {
    Object& Root = AddCanvas();
    EXPECT_EQ(Application::GetScreenSize(), Vec2(WindowSize));
    SDL_SetWindowSize(Host->GetWindow().GetWindow(), 720, 900);
    // The window system may apply a new size some time later. The limit of 30 frames makes a size
    // that never arrives fail below instead of hanging.
    for (int Frame = 0; Frame < 30 && Application::GetScreenSize() != Vec2(720, 900); ++Frame) {
        RunFrame();
    }
    EXPECT_EQ(Application::GetScreenSize(), Vec2(720, 900));
    EXPECT_EQ(RectTransform::Of(Root).GetScreenRect().Max, Vec2(720, 900)) << "the canvas is laid out again";
}

TEST_F(DesktopInputTest, FocusAndMinimisingRaiseTheHooksOnceEachAndAMinimisedGameStandsStill) {
    // Both pairs are handled in one frame, so the repeated events have to be dropped by comparing
    // with the current focus, not by frame.
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    RunFrame();
    EXPECT_EQ(Hooks.Heard, "blur focus ");

    Hooks.Heard.clear();
    // No loss of focus is pushed here, yet "blur" has to come before "pause".
    Window(SDL_WINDOWEVENT_MINIMIZED);
    const std::int64_t Frames = Time::FrameCount();
    // True means that the host goes on running, even though the game's own frame count stands
    // still.
    EXPECT_TRUE(RunFrame());
    EXPECT_EQ(Time::FrameCount(), Frames);
    EXPECT_EQ(Hooks.Heard, "blur pause ");

    Window(SDL_WINDOWEVENT_RESTORED);
    EXPECT_TRUE(RunFrame());
    EXPECT_EQ(Time::FrameCount(), Frames + 1);
    EXPECT_EQ(Hooks.Heard, "blur pause resume focus ") << "a phone gives focus back with the resume";
    EXPECT_GT(Time::RealtimeSinceStartup(), Time::UnscaledTime()) << "the time away counts as real time";
}

TEST_F(DesktopInputTest, ClosingEndsTheFramesAndQuitsAsAPhoneDoes) {
    Window(SDL_WINDOWEVENT_CLOSE);
    EXPECT_FALSE(RunFrame());
    Host->Quit(GetRuntime());
    EXPECT_EQ(Hooks.Heard, "blur pause ");
}

TEST_F(DesktopInputTest, AMinimisedWindowThatIsClosedQuitsWithNothingSentTwice) {
    Window(SDL_WINDOWEVENT_MINIMIZED);
    // This frame already sends "blur pause "; the close and the Quit below must add nothing to it.
    RunFrame();
    Window(SDL_WINDOWEVENT_CLOSE);
    EXPECT_FALSE(RunFrame());
    Host->Quit(GetRuntime());
    EXPECT_EQ(Hooks.Heard, "blur pause ");
}

TEST_F(DesktopInputTest, TheMouseAndOneTouchAreTheFingerAndWASDTheKeys) {
    Button& Play = AddPlate(AddCanvas(), "Play", Vec2(0), Vec2(100)).AddComponent<Button>();
    int Clicks = 0;
    Play.OnClick.Add([&Clicks] { ++Clicks; });
    // The middle is (270, 480), the same point as the touch at (0.5, 0.5). A click at y = 10
    // misses the plate, which is 100 units high around the centre.
    const int MidX = WindowSize.x / 2, MidY = WindowSize.y / 2;
    Mouse(SDL_MOUSEBUTTONDOWN, MidX, MidY);
    Mouse(SDL_MOUSEBUTTONUP, MidX, MidY);
    Mouse(SDL_MOUSEBUTTONDOWN, MidX, 10);
    Mouse(SDL_MOUSEBUTTONUP, MidX, 10);
    Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
    // The second finger comes and goes while the first is down, and must neither click nor end the
    // first one's press.
    Finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f);
    Finger(SDL_FINGERUP, 2, 0.1f, 0.1f);
    Finger(SDL_FINGERUP, 1, 0.5f, 0.5f);
    Key(SDL_KEYDOWN, SDL_SCANCODE_W);
    Key(SDL_KEYDOWN, SDL_SCANCODE_D);
    Key(SDL_KEYUP, SDL_SCANCODE_D);
    RunFrame();
    EXPECT_EQ(Clicks, 2) << "the centre, once by mouse and once by touch; the second finger is ignored";
    EXPECT_TRUE(Input::IsKeyHeld(EKey::W));
    EXPECT_FALSE(Input::IsKeyHeld(EKey::D));

    // No key-up is pushed for W, so the loss of focus alone has to release it.
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    RunFrame();
    EXPECT_FALSE(Input::IsKeyHeld(EKey::W)) << "let go with the focus";
}

TEST_F(DesktopInputTest, AWindowPixelIsTheScreenPixelUnderIt) {
    Joystick& Stick = Object::Create("Stick").AddComponent<Joystick>();
    Stick.Radius = 100;
    // The pointer goes 60 pixels right and 80 up the screen, a distance of 100. That is the whole
    // Radius, so the direction is (60, 80) / 100 = (0.6, 0.8).
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 900);
    Push({.motion = {.type = SDL_MOUSEMOTION, .windowID = GetId(), .x = 160, .y = 820}});
    RunFrame();
    EXPECT_TRUE(Stick.IsHeld());
    EXPECT_EQ(Stick.GetDirection(), Vec2(0.6f, 0.8f)) << "up the screen is down the window";
    Mouse(SDL_MOUSEBUTTONUP, 160, 820);
    RunFrame();
    EXPECT_EQ(Stick.GetDirection(), Vec2(0));
}

}  // namespace
}  // namespace Engine
