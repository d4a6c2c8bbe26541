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
#include "match/hero/CombatMovement2D.h"
#include "match/hero/Hero.h"
#include "match/instance/GameInstance.h"
#include "match/modes/GameMode.h"
#include "ui/screens/lobby/UIBoostView.h"
#include "ui/screens/lobby/UILobby.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>

namespace Gorvane::App {
namespace {

using namespace Engine;

constexpr glm::ivec2 WindowSize{540, 960};
// Real seconds that a step of the game may take under the sanitizers.
constexpr double Patience = 60;

bool HasDisplay() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

bool IsLobbyFree() {
    return GameInstance::bLobbyState && !Device::IsShowingAd() && Finger::CanTap("PlayButton");
}

bool IsHeroMoving() {
    return GameMode::bRunning && GameMode::Find()->GetPlayerHero()->MoveComp->Speed > 0;
}

Vec3 HeroPosition() {
    return GameMode::Find()->GetPlayerHero()->GetTransform().GetPosition();
}

// How far the hero went from From, as the screen shows it now; the camera follows it.
Vec2 HeroMoveOnScreen(const Vec3& From) {
    const Camera& View = *Camera::Main();
    return Vec2(View.WorldToScreenPoint(HeroPosition()) - View.WorldToScreenPoint(From));
}

// What a person does at the window, as the desktop delivers it: pushed into SDL's queue and taken with the next frame.
class Person {
public:
    explicit Person(const DesktopWindow& Window) : m_Window(Window) {}

    void Press(Vec2 Point) const { PushButton(SDL_MOUSEBUTTONDOWN, Point); }
    void DragTo(Vec2 Point) const {
        SDL_Event Event{.motion = {.type = SDL_MOUSEMOTION, .windowID = m_Window.GetId(), .state = SDL_BUTTON_LMASK}};
        std::tie(Event.motion.x, Event.motion.y) = ToWindow(Point);
        SDL_PushEvent(&Event);
    }
    void Lift(Vec2 Point) const { PushButton(SDL_MOUSEBUTTONUP, Point); }
    void Click(Vec2 Point) const {
        Press(Point);
        Lift(Point);
    }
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

    const DesktopWindow& m_Window;
};

// The game in a real window on a fresh data directory, with a person's script that ends by closing it.
struct Window : testing::Test {
    void SetUp() override {
        if (!HasDisplay()) {
            GTEST_SKIP() << "No display: run under xvfb-run, as scripts/test does";
        }
        Host.emplace(FWindowOptions{.Size = WindowSize});
        Game.emplace(FSessionOptions{.DataDirectory = Folder.GetPath(), .Matches = 0}, *Host);
        At.emplace(Host->GetWindow());
    }

    // The script runs in the window's frames from the start; the window runs until it is closed.
    void Attend(Task<> Script) {
        std::move(Script).Forget();
        Game->Attend();
        Game->Leave();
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

    TempDirectory Folder;
    std::optional<WindowHost> Host;
    std::optional<WindowSession> Game;
    std::optional<Person> At;
};

Task<> LookAtTheLobby(Window& Test) {
    EXPECT_TRUE(co_await Test.Within(IsLobbyFree));
    EXPECT_EQ(Application::GetScreenSize(), Vec2(WindowSize));
    Test.At->Close();
}

TEST_F(Window, OpensOnTheLobbyAfterTheConsentFlowAtItsOwnSize) {
    Attend(LookAtTheLobby(*this));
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
    co_await NextFrame();
    const Vec3 AfterKey = HeroPosition();
    const Vec2 KeyMove = HeroMoveOnScreen(Start);
    EXPECT_GT(KeyMove.y, 50) << "up the screen";
    EXPECT_NEAR(KeyMove.x, 0, 5);

    const Vec2 Thumb = Vec2(WindowSize) * Vec2(0.5f, 0.25f);
    At.Press(Thumb);
    At.DragTo(Thumb + Vec2(60, 0));
    co_await WaitForSecondsRealtime(0.5);
    const Vec2 DragMove = HeroMoveOnScreen(AfterKey);
    EXPECT_GT(DragMove.x, 25) << "to the right";
    EXPECT_NEAR(DragMove.y, 0, 5);
    At.Lift(Thumb + Vec2(60, 0));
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
    EXPECT_EQ(InWindow->Profile.UnitData.SpeedLvl + InWindow->Profile.UnitData.PowerLvl +
                  InWindow->Profile.UnitData.IncomeLvl,
              FUser::New().UnitData.SpeedLvl + FUser::New().UnitData.PowerLvl + FUser::New().UnitData.IncomeLvl + 1)
        << "the upgrade was bought";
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
