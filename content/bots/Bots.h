#pragma once

namespace Gorvane::Content {

// The two templates that make up a bot: its hero and its path-finding agent.
void RegisterBots();

}  // namespace Gorvane::Content
