#pragma once

namespace Gorvane {
class Environment;
}

// Each builder makes a level's Environment with its floor, walls, props, spawn points and navigation graph.
// A layout is the same every time and draws nothing from the run's Random.
namespace Gorvane::Content {

enum class ECity { Suburb, Downtown };

Environment& BuildCity(ECity City);
// Empty until its ArenaGenerator runs.
Environment& BuildArena();

}  // namespace Gorvane::Content
