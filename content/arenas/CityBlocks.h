#pragma once

#include "engine/core/Math.h"

namespace Engine {
class Transform;
}

namespace Gorvane::Content {

// From the middle of one street to the middle of the next. Props keep 3 units away from both.
inline constexpr float CityBlockSize = 20;

enum class EBlock { Park, Homes, Market, Depot, Offices };

// The block's props, in a group under Parent, turned about its centre.
void BuildCityBlock(EBlock Kind, Engine::Vec2 Center, int QuarterTurns, Engine::Transform& Parent);
// A barrel that rolls round the block, close to the kerb.
void AddTraffic(Engine::Vec2 BlockCenter, Engine::Transform& Parent);

}  // namespace Gorvane::Content
