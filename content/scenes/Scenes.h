#pragma once

namespace Gorvane::Content {

// The first scene, "Loading", and the level scenes that the configuration names.
void RegisterScenes();

}  // namespace Gorvane::Content
