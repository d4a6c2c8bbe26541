#pragma once

namespace Engine {
class Object;
}

namespace Gorvane {
class SettingsPanel;
}

namespace Gorvane::Content {

// The settings popup, closed.
SettingsPanel& BuildSettingsPanel(Engine::Object& Parent);

}  // namespace Gorvane::Content
