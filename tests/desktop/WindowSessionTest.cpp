/*
 * Plays the game in a real desktop window inside the test process. A coroutine script waits for
 * game states and pushes SDL events as input, while the session's Attend runs the frames until the
 * script closes the window. Scripts check what changes from frame to frame; the test bodies check
 * the picture and the stored state once the window has closed. The fixture skips its tests when
 * there is no display and gives each one its own data directory.
 */
#include "app/window/WindowSession.h"

#include "app/runner/Device.h"
#include "app/runner/FSessionSummary.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/core/Waits.h"
#include "engine/desktop/WindowHost.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/testing/TempDirectory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Finger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "match/hero/CombatMovement2D.h"
#include "match/hero/Hero.h"
#include "match/instance/GameInstance.h"
#include "match/modes/GameMode.h"
#include "ui/screens/lobby/UIBoostView.h"
#include "ui/screens/lobby/UILobby.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <glm/gtx/component_wise.hpp>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace Gorvane::App {
namespace {

using namespace Engine;

constexpr glm::ivec2 WindowSize{540, 960};
// Real seconds that a step of the game may take under the sanitizers.
constexpr double Patience = 60;

bool HasDisplay() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

// The lobby flag alone does not make a click land: no ad may be showing and the button itself must
// be open to a tap.
bool IsLobbyFree() {
    return GameInstance::bLobbyState && !Device::IsShowingAd() && Finger::CanTap("PlayButton");
}

bool IsHeroMoving() {
    // The flag is tested first, so the mode and its hero are looked up only while a match runs.
    return GameMode::bRunning && GameMode::Find()->GetPlayerHero()->MoveComp->Speed > 0;
}

Vec3 HeroPosition() {
    return GameMode::Find()->GetPlayerHero()->GetTransform().GetPosition();
}

// How far the hero went from From, as the screen shows it now; the camera follows it.
Vec2 HeroMoveOnScreen(const Vec3& From) {
    const Camera& View = *Camera::Main();
    // Both points go through the camera as it stands now, so its own travel cancels out. A screen
    // position of From saved earlier would hide the move, since the camera keeps up with the hero.
    return Vec2(View.WorldToScreenPoint(HeroPosition()) - View.WorldToScreenPoint(From));
}

// What a person does at the window, as the desktop delivers it: pushed into SDL's queue and taken with the next frame.
class Person {
public:
    explicit Person(const DesktopWindow& Window) : m_Window(Window) {}

    void Press(Vec2 Point) const { PushButton(SDL_MOUSEBUTTONDOWN, Point); }
    void DragTo(Vec2 Point) const {
        // The motion event carries the left button as held, which is how SDL reports a drag.
        SDL_Event Event{.motion = {.type = SDL_MOUSEMOTION, .windowID = m_Window.GetId(), .state = SDL_BUTTON_LMASK}};
        std::tie(Event.motion.x, Event.motion.y) = ToWindow(Point);
        SDL_PushEvent(&Event);
    }
    void Lift(Vec2 Point) const { PushButton(SDL_MOUSEBUTTONUP, Point); }
    void Click(Vec2 Point) const {
        Press(Point);
        Lift(Point);
    }
    // A control that is not found fails the test but sends no click, and the script carries on to
    // the point where it closes the window.
    void Click(std::string_view Control) const {
        const Object* Found = Finger::Find(Control);
        EXPECT_TRUE(Found) << Control;
        if (Found) {
            Click(Finger::GetCenter(*Found));
        }
    }
    void Key(SDL_Scancode Code, bool bDown) const {
        SDL_Event Event{.key = {.type = static_cast<Uint32>(bDown ? SDL_KEYDOWN : SDL_KEYUP),
                                .windowID = m_Window.GetId(),
                                .state = static_cast<Uint8>(bDown ? SDL_PRESSED : SDL_RELEASED)}};
        // Only the scancode is filled in, the physical place of the key, so code that reads the
        // key symbol would not see this press.
        Event.key.keysym.scancode = Code;
        SDL_PushEvent(&Event);
    }
    void Window(SDL_WindowEventID What) const {
        SDL_Event Event{.window = {.type = SDL_WINDOWEVENT, .windowID = m_Window.GetId(), .event = What}};
        SDL_PushEvent(&Event);
    }
    void Close() const {
        SDL_Event Event{.quit = {.type = SDL_QUIT}};
        SDL_PushEvent(&Event);
    }

private:
    // Screen points are pixels counted from the lower left, while SDL mouse events use window
    // points from the upper left. On a screen 1920 pixels high with 2 pixels per point, (540, 480)
    // becomes (270, 720). Fractions are cut off.
    std::pair<int, int> ToWindow(Vec2 Point) const {
        const Vec2 Points =
            Vec2(Point.x, static_cast<float>(*Application::ScreenHeight) - Point.y) / m_Window.GetPixelsPerPoint();
        return {static_cast<int>(Points.x), static_cast<int>(Points.y)};
    }
    void PushButton(SDL_EventType Type, Vec2 Point) const {
        SDL_Event Event{
            .button = {.type = static_cast<Uint32>(Type),
                       .windowID = m_Window.GetId(),
                       .button = SDL_BUTTON_LEFT,
                       .state = static_cast<Uint8>(Type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED),
                       .clicks = 1}};
        std::tie(Event.button.x, Event.button.y) = ToWindow(Point);
        SDL_PushEvent(&Event);
    }

    // A reference, so the window must outlive the person.
    const DesktopWindow& m_Window;
};

// The game in a real window on a fresh data directory, with a person's script that ends by closing it.
struct Window : testing::Test {
    void SetUp() override {
        if (!HasDisplay()) {
            GTEST_SKIP() << "No display: run under xvfb-run, as scripts/test does";
        }
        // The order is fixed: the session needs the host, and the person needs the host's window.
        // When the test is skipped above, these members stay empty and the test body does not run.
        Host.emplace(FWindowOptions{.Size = WindowSize});
        Game.emplace(FSessionOptions{.DataDirectory = Folder.GetPath(), .Matches = 0}, *Host);
        At.emplace(Host->GetWindow());
    }

    // The script runs in the window's frames from the start; the window runs until it is closed.
    void Attend(Task<> Script) {
        // Started before the call below, which does not return until the window is closed. A
        // script therefore has to close the window on each of its ways out, or leave that to
        // Within.
        std::move(Script).Forget();
        Game->Attend();
        Game->Leave();
        // Read after Leave, so errors logged while leaving count too. The message is evaluated
        // only on failure, when there is a first error to show.
        EXPECT_TRUE(Game->GetErrors().empty()) << Game->GetErrors().begin()->first;
    }

    // Frames pass until Done holds; false, and the window closed, when it still does not after Patience.
    Task<bool> Within(std::function<bool()> Done) const {
        const double Deadline = Time::UnscaledTime() + Patience;
        while (!Done()) {
            if (Time::UnscaledTime() > Deadline) {
                At->Close();
                co_return false;
            }
            co_await NextFrame();
        }
        co_return true;
    }

    // Members are destroyed from the last to the first: the person, the session, the host and then
    // the directory, so nothing loses what it stands on.
    TempDirectory Folder;
    std::optional<WindowHost> Host;
    std::optional<WindowSession> Game;
    std::optional<Person> At;
};

// A picture read back from its file, as 8-bit RGB.
class Picture {
public:
    explicit Picture(const std::string& Path) {
        if (SDL_Surface* Loaded = IMG_Load(Path.c_str())) {
            // Converted to three bytes per pixel whatever format the file has, which At relies on.
            // If loading or converting fails the pointer stays null, so IsLoaded must be asked
            // before the other methods.
            m_Pixels.reset(SDL_ConvertSurfaceFormat(Loaded, SDL_PIXELFORMAT_RGB24, 0));
            SDL_FreeSurface(Loaded);
        }
    }

    bool IsLoaded() const { return m_Pixels != nullptr; }
    glm::ivec2 GetSize() const { return {m_Pixels->w, m_Pixels->h}; }
    // From the lower left corner, as the screen counts.
    glm::ivec3 At(Vec2 ScreenPoint) const {
        // Rows are stored from the top, so in a picture 960 high the screen's y of 0 is row 959.
        // The row offset uses the pitch because SDL may pad rows. The point has to lie inside the
        // picture.
        const int X = static_cast<int>(ScreenPoint.x), Y = m_Pixels->h - 1 - static_cast<int>(ScreenPoint.y);
        const auto* Pixel = static_cast<const Uint8*>(m_Pixels->pixels) + Y * m_Pixels->pitch + X * 3;
        return {Pixel[0], Pixel[1], Pixel[2]};
    }
    // Looks at every fourth pixel both ways, 135 by 240 of them in a 540x960 picture. Each colour
    // is packed into one number so that a set can count it: (1, 2, 3) becomes 66051.
    int CountColours() const {
        std::set<int> Seen;
        for (int Y = 0; Y < m_Pixels->h; Y += 4) {
            for (int X = 0; X < m_Pixels->w; X += 4) {
                const glm::ivec3 Pixel = At(Vec2(X, Y));
                Seen.insert(Pixel.r << 16 | Pixel.g << 8 | Pixel.b);
            }
        }
        return static_cast<int>(Seen.size());
    }

private:
    struct FFree {
        void operator()(SDL_Surface* Surface) const { SDL_FreeSurface(Surface); }
    };
    std::unique_ptr<SDL_Surface, FFree> m_Pixels;
};

Task<> LookAtTheLobby(Window& Test) {
    EXPECT_TRUE(co_await Test.Within(IsLobbyFree));
    EXPECT_EQ(Application::GetScreenSize(), Vec2(WindowSize));
    co_await NextFrame();
    Test.At->Close();
}

TEST_F(Window, OpensOnTheLobbyAfterTheConsentFlowAndShowsItsPlayButton) {
    Attend(LookAtTheLobby(*this));
    const std::string Path = Folder.GetPath() + "/lobby.png";
    // The script has closed the window, but Host and Game still exist, so the picture can be saved
    // and the button's objects can be read below.
    ASSERT_TRUE(Host->SaveScreenshot(Path));
    const Picture Shot(Path);
    ASSERT_TRUE(Shot.IsLoaded());
    EXPECT_EQ(Shot.GetSize(), WindowSize);
    EXPECT_GT(Shot.CountColours(), 20) << "not blank";

    const Object& Play = *Finger::Find("PlayButton");
    const FRect Rect = Play.GetComponent<RectTransform>()->GetScreenRect();
    const Color Plate = Play.GetComponent<Image>()->Color;
    // From the 0 to 1 scale to bytes: 0.2 gives 51, and 0.25 gives 63.75, which rounds to 64.
    const glm::ivec3 Expected = glm::round(glm::vec3(Plate.R, Plate.G, Plate.B) * 255.f);
    // Near the corners, clear of the label.
    for (const Vec2 Share : {Vec2(0.1f, 0.15f), Vec2(0.9f, 0.15f), Vec2(0.1f, 0.85f), Vec2(0.9f, 0.85f)}) {
        // A share is measured from the lower left of the button: for one at (170, 100) that is 200
        // by 100, the share (0.1, 0.15) is the pixel (190, 115). The strictest channel decides,
        // and it may be off by 2.
        const glm::ivec3 Pixel = Shot.At(Rect.Min + (Rect.Max - Rect.Min) * Share);
        EXPECT_LE(glm::compMax(glm::abs(Pixel - Expected)), 2) << Share.x << ", " << Share.y;
    }
}

Task<> SteerInAMatch(Window& Test) {
    const Person& At = *Test.At;
    if (!co_await Test.Within(IsLobbyFree)) {
        co_return;
    }
    At.Click("PlayButton");
    if (!co_await Test.Within(IsHeroMoving)) {
        co_return;
    }
    const Vec3 Start = HeroPosition();
    At.Key(SDL_SCANCODE_W, true);
    co_await WaitForSecondsRealtime(1);
    At.Key(SDL_SCANCODE_W, false);
    // The release waits in SDL's queue until the next frame. Without this frame AfterKey would be
    // read with the key still down, and the rest of that walk would count as part of the drag.
    co_await NextFrame();
    const Vec3 AfterKey = HeroPosition();
    const Vec2 KeyMove = HeroMoveOnScreen(Start);
    EXPECT_GT(KeyMove.y, 50) << "up the screen";
    EXPECT_NEAR(KeyMove.x, 0, 5);

    // At (270, 240), in the middle of the lower part of the window; the drag then goes 60 pixels
    // straight to the right, so hardly any vertical move is allowed.
    const Vec2 Thumb = Vec2(WindowSize) * Vec2(0.5f, 0.25f);
    At.Press(Thumb);
    At.DragTo(Thumb + Vec2(60, 0));
    co_await WaitForSecondsRealtime(0.5);
    const Vec2 DragMove = HeroMoveOnScreen(AfterKey);
    EXPECT_GT(DragMove.x, 25) << "to the right";
    EXPECT_NEAR(DragMove.y, 0, 5);
    At.Lift(Thumb + Vec2(60, 0));
    // The first frame takes the lift from the queue and the second gives the hero time to react to
    // it.
    co_await NextFrame();
    co_await NextFrame();
    EXPECT_FALSE(GameMode::Find()->GetPlayerHero()->MoveComp->Moving) << "at rest once let go";
    At.Close();
}

TEST_F(Window, AClickOnPlayStartsAMatchInWhichWAndADragSteerTheHero) {
    Attend(SteerInAMatch(*this));
}

Task<> LeaveAndComeBack(Window& Test) {
    constexpr const char* OldStamp = "01/01/2020 00:00:00";
    const Person& At = *Test.At;
    if (!co_await Test.Within(IsLobbyFree)) {
        co_return;
    }
    // Plants a known old value, so that any other value after the focus is lost shows that the
    // stamp was written anew.
    Prefs::SetString(GameInstance::IncomeTimeKey, OldStamp);
    At.Window(SDL_WINDOWEVENT_FOCUS_LOST);
    co_await NextFrame();
    EXPECT_NE(Prefs::GetString(GameInstance::IncomeTimeKey), OldStamp);
    At.Window(SDL_WINDOWEVENT_FOCUS_GAINED);

    const UIBoostView& Upgrade = *GameInstance::I().UILobby->BoostViews.at(0);
    At.Click(Finger::GetCenter(Upgrade.MainButton->GetObject()));
    co_await NextFrame();
    At.Close();
}

TEST_F(Window, FocusLostStampsTheTimeAndAClosedWindowLeavesAStoreThatAHeadlessRunReadsWhole) {
    Attend(LeaveAndComeBack(*this));
    const std::optional<FPlayerState> InWindow = FPlayerState::Capture();
    ASSERT_TRUE(InWindow);
    // The sum is compared because one click raises one of the three levels, whichever view comes
    // first. If a new user had levels 1, 1 and 1, the expected sum would be 4.
    EXPECT_EQ(InWindow->Profile.UnitData.SpeedLvl + InWindow->Profile.UnitData.PowerLvl +
                  InWindow->Profile.UnitData.IncomeLvl,
              FUser::New().UnitData.SpeedLvl + FUser::New().UnitData.PowerLvl + FUser::New().UnitData.IncomeLvl + 1)
        << "the upgrade was bought";
    // The windowed session has to end before another opens the same directory. Capture takes no
    // argument, so with the first session gone the second capture shows what the headless one read
    // from the store.
    Game.reset();

    Session Headless({.DataDirectory = Folder.GetPath(), .Matches = 0});
    Headless.Launch();
    const std::optional<FPlayerState> Read = FPlayerState::Capture();
    ASSERT_TRUE(Read);
    EXPECT_EQ(Read->Profile, InWindow->Profile);
    EXPECT_EQ(Read->Gold, InWindow->Gold);
    EXPECT_EQ(Read->Rating, InWindow->Rating);
}

}  // namespace
}  // namespace Gorvane::App
