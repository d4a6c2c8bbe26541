#pragma once

namespace Engine {
class Object;
}

namespace Larkspur {
class UILoaderBetween;
}

namespace Gorvane::Content {

// What the first scene shows while the game starts up; returns its main canvas.
Engine::Object& BuildLoadingScreen();

// A level scene's overlay, which covers the screen from the start until the game fades it out.
Larkspur::UILoaderBetween& BuildLoader(Engine::Object& MainCanvas);

}  // namespace Gorvane::Content
