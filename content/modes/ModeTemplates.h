#pragma once

namespace Engine {
class Object;
}

namespace Gorvane::Content {

// Adds the configuration, with the values authored in assets/config, to Owner.
void AddConfigs(Engine::Object& Owner);

// The configuration's template and the match controllers of the three modes.
void RegisterModeTemplates();

}  // namespace Gorvane::Content
