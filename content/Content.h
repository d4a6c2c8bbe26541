#pragma once

namespace Gorvane::Content {

// Registers every scene and every addressed template with the current run.
void Register();

}  // namespace Gorvane::Content
