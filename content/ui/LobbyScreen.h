#pragma once

namespace Engine {
class Object;
}

namespace Gorvane {
class UILobby;
}

namespace Gorvane::Content {

// The lobby with its popups, under the scene's main canvas. Its toasts get a canvas of their own above that one,
// because they also show during a match, when the lobby is inactive.
UILobby& BuildLobby(Engine::Object& MainCanvas);

}  // namespace Gorvane::Content
