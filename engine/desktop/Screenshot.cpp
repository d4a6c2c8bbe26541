/*
 * Copies the renderer's current pixels into a surface and saves that as a PNG, with every failure
 * going through one logging helper.
 */
#include "engine/desktop/Screenshot.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

namespace Engine {
namespace {

bool Fail(const std::string& Path) {
    Log::Error("Cannot save the screenshot " + Path + ": " + SDL_GetError());
    return false;
}

}  // namespace

bool SaveScreenshot(SDL_Renderer* Renderer, const std::string& Path) {
    int Width = 0;
    int Height = 0;
    if (!Renderer || SDL_GetRendererOutputSize(Renderer, &Width, &Height) != 0 || Width <= 0 || Height <= 0) {
        return Fail(Path);
    }
    // Without alpha, so that the picture shows as the screen did.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> Shot(
        SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
    // Each step runs only if the one before succeeded. The surface's own pitch is passed because
    // its rows may be padded beyond three bytes a pixel. The surface is freed on every way out.
    if (!Shot || SDL_RenderReadPixels(Renderer, nullptr, SDL_PIXELFORMAT_RGB24, Shot->pixels, Shot->pitch) != 0 ||
        IMG_SavePNG(Shot.get(), Path.c_str()) != 0) {
        return Fail(Path);
    }
    return true;
}

}  // namespace Engine
