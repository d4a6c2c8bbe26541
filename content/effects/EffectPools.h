#pragma once

namespace Larkspur {
class TheObjectPool;
}

namespace Gorvane::Content {

// Pool tags of the effects that props name for their break.
inline constexpr const char* DustEffect = "VFX_Dust";
inline constexpr const char* ExplosionEffect = "VFX_Explosion";

// A level's pool manager with every pooled effect of the game. The scene needs a main camera.
Larkspur::TheObjectPool& BuildEffectPools();

}  // namespace Gorvane::Content
