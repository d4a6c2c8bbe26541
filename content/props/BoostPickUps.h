#pragma once

namespace Gorvane::Content {

// The pick-up template of every boost type.
void RegisterBoostPickUps();

}  // namespace Gorvane::Content
