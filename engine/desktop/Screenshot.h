#pragma once

#include <string>

struct SDL_Renderer;

namespace Engine {

// Writes what the renderer shows as a PNG file; logs and returns false when it cannot.
bool SaveScreenshot(SDL_Renderer* Renderer, const std::string& Path);

}  // namespace Engine
