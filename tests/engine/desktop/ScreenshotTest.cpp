/*
 * Draws the whole game into a surface in memory and saves it as PNG files. Shoot takes one
 * picture: SceneDrawer fills a list, DrawListRenderer draws it, and SaveScreenshot writes out what
 * the renderer then holds. One test reads a picture back to check its size, the other saves to a
 * place that does not exist.
 */
#include "engine/desktop/Screenshot.h"

#include "engine/core/Application.h"
#include "engine/desktop/DrawListRenderer.h"
#include "engine/draw/SceneDrawer.h"
#include "engine/testing/TempDirectory.h"
#include "tests/support/GameFixture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace Gorvane {
namespace {

using namespace Engine;

// The game as a phone held upright would show it, drawn by SDL's software renderer into a surface.
struct ScreenshotTest : GameFixture {
    static constexpr int Width = 540;
    static constexpr int Height = 960;

    // Declared before the renderer, which draws into it and so has to be destroyed first.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> Surface{
        SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> Renderer{SDL_CreateSoftwareRenderer(Surface.get()),
                                                                           SDL_DestroyRenderer};
    TempDirectory Folder;

    // The screen size is set before a test boots the game, so that the lobby is laid out for an
    // upright screen from the start.
    ScreenshotTest() {
        *Application::ScreenWidth = Width;
        *Application::ScreenHeight = Height;
    }

    // Into GORVANE_PICTURES when it is set, so that a person can look at it.
    std::string Shoot(const std::string& Name) {
        FDrawList List;
        SceneDrawer Drawer;
        Drawer.Draw(List);
        DrawListRenderer(Renderer.get()).Submit(List);
        const char* Kept = std::getenv("GORVANE_PICTURES");
        const std::string Path = (Kept ? std::string(Kept) : Folder.GetPath()) + "/" + Name + ".png";
        // An expectation, not an assertion, since a function that returns a value cannot use
        // ASSERT_TRUE.
        EXPECT_TRUE(SaveScreenshot(Renderer.get(), Path));
        return Path;
    }
};

TEST_F(ScreenshotTest, WritesTheLobbyAndAMatchAsPictures) {
    Boot(EGameMode::ARCADE);
    const std::string Lobby = Shoot("lobby");
    StartMatch();
    Advance(3);
    Shoot("arcade");

    // Loading the file proves that it is a readable picture, which its mere existence would not.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> Read(IMG_Load(Lobby.c_str()), SDL_FreeSurface);
    ASSERT_TRUE(Read);
    EXPECT_EQ(Read->w, Width);
    EXPECT_EQ(Read->h, Height);
}

TEST_F(ScreenshotTest, AFileThatCannotBeWrittenIsReported) {
    // The folder "missing" is never made, so the file cannot be opened for writing.
    const std::string Path = Folder.GetPath() + "/missing/shot.png";
    EXPECT_FALSE(SaveScreenshot(Renderer.get(), Path));
    EXPECT_FALSE(std::filesystem::exists(Path));
    EXPECT_EQ(CountLogs("Cannot save the screenshot " + Path), 1);
    ClearLog();
}

}  // namespace
}  // namespace Gorvane
