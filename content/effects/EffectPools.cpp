#include "content/effects/EffectPools.h"

#include "content/ui/RewardIcons.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/pool/PoolObject.h"
#include "foundation/pool/TheObjectPool.h"
#include "match/boosts/HeroBoosts.h"

using namespace Engine;
using namespace Larkspur;

namespace Gorvane::Content {
namespace {

constexpr float UntilPutBack = -1;

// An effect with a lifetime plays once and returns by itself, and under pressure the oldest copy is cut short.
// One without loops, and stays its taker's until it is put back.
Pool EffectPool(const std::string& Tag, int Size, float Lifetime) {
    const bool bLoops = Lifetime == UntilPutBack;
    const auto Build = [Lifetime, bLoops](Object& Root) {
        Root.AddComponent<PoolObject>().Lifetime = Lifetime;
        auto& Particles = Root.AddComponent<ParticleSystem>();
        Particles.bLoop = bLoops;
        Particles.Duration = bLoops ? 1 : Lifetime;
    };
    return {Tag, {Template("BP_" + Tag, Build)}, Size, bLoops ? Pool::ResizePolicy::GROW : Pool::ResizePolicy::REUSE};
}

void BuildManager(Object& Root) {
    Root.AddComponent<TheObjectPool>().Pools = {
        EffectPool("VFX_Win", 1, 3),
        EffectPool("VFX_Death", 6, 2),
        EffectPool(DustEffect, 12, 0.8f),
        EffectPool(ExplosionEffect, 8, 1.5f),
        EffectPool(HeroBoosts::GetVFXTag(EBoostType::SPEED), 4, UntilPutBack),
        EffectPool(HeroBoosts::GetVFXTag(EBoostType::CARNAGE), 4, UntilPutBack),
        EffectPool(HeroBoosts::GetVFXTag(EBoostType::GROW), 4, 1.5f),
        ResIconPool(),
    };
}

}  // namespace

TheObjectPool& BuildEffectPools() {
    return *Object::Instantiate({"TheObjectPool", BuildManager}).GetComponent<TheObjectPool>();
}

}  // namespace Gorvane::Content
