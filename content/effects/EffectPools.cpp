/*
 * Describes each pooled effect by a tag, a number of copies, a lifetime and a look, and turns that
 * into a pool with its own particle template. The lifetime decides both whether the particles loop
 * and what the pool does when it runs out. All pools are handed to one manager, which is created
 * by instantiating a template.
 */
#include "content/effects/EffectPools.h"

#include "content/props/BoostPickUps.h"
#include "content/ui/RewardIcons.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/pool/PoolObject.h"
#include "foundation/pool/TheObjectPool.h"
#include "match/boosts/HeroBoosts.h"

using namespace Engine;
using namespace Larkspur;

namespace Gorvane::Content {
namespace {

// Compared exactly, so pass this constant: another negative number would count as a lifetime.
constexpr float UntilPutBack = -1;

struct FEffectLook {
    Color Tint;
    float Size;
    float Speed;
    int Count;
};

constexpr FEffectLook Confetti{{1, 0.85f, 0.25f, 1}, 0.3f, 2.5f, 24};
constexpr FEffectLook Smoke{{0.35f, 0.3f, 0.4f, 0.9f}, 0.5f, 1.2f, 14};
constexpr FEffectLook Dust{{0.85f, 0.78f, 0.62f, 0.85f}, 0.35f, 2, 10};
constexpr FEffectLook Sparks{{1, 0.55f, 0.15f, 1}, 0.45f, 3, 18};

// An aura circles close to its hero.
FEffectLook Aura(EBoostType Type) {
    return {GetBoostColor(Type), 0.22f, 0.6f, 10};
}

// An effect with a lifetime plays once and returns by itself, and under pressure the oldest copy is cut short.
// One without loops, and stays its taker's until it is put back.
Pool EffectPool(const std::string& Tag, int Size, float Lifetime, const FEffectLook& Look) {
    const bool bLoops = Lifetime == UntilPutBack;
    // The builder is kept in the template and runs after this call, so it captures copies. A
    // reference to Look would dangle, as Aura returns a temporary.
    const auto Build = [Lifetime, bLoops, Look](Object& Root) {
        Root.AddComponent<PoolObject>().Lifetime = Lifetime;
        auto& Particles = Root.AddComponent<ParticleSystem>();
        Particles.bLoop = bLoops;
        // The marker -1 is no length, so a looping effect gets a cycle of one second instead.
        Particles.Duration = bLoops ? 1 : Lifetime;
        Particles.StartColor = Look.Tint;
        Particles.StartSize = Look.Size;
        Particles.StartSpeed = Look.Speed;
        Particles.MaxParticles = Look.Count;
    };
    // A fifth speed aura makes its pool of 4 grow, since the other four are still on their heroes.
    // A seventh death smoke takes over one of the 6 copies.
    return {Tag, {Template("BP_" + Tag, Build)}, Size, bLoops ? Pool::ResizePolicy::GROW : Pool::ResizePolicy::REUSE};
}

// The GROW aura has a lifetime, unlike the auras of SPEED and CARNAGE, so it plays once and need
// not be put back.
void BuildManager(Object& Root) {
    Root.AddComponent<TheObjectPool>().Pools = {
        EffectPool("VFX_Win", 1, 3, Confetti),
        EffectPool("VFX_Death", 6, 2, Smoke),
        EffectPool(DustEffect, 12, 0.8f, Dust),
        EffectPool(ExplosionEffect, 8, 1.5f, Sparks),
        EffectPool(HeroBoosts::GetVFXTag(EBoostType::SPEED), 4, UntilPutBack, Aura(EBoostType::SPEED)),
        EffectPool(HeroBoosts::GetVFXTag(EBoostType::CARNAGE), 4, UntilPutBack, Aura(EBoostType::CARNAGE)),
        EffectPool(HeroBoosts::GetVFXTag(EBoostType::GROW), 4, 1.5f, Aura(EBoostType::GROW)),
        ResIconPool(),
    };
}

}  // namespace

TheObjectPool& BuildEffectPools() {
    return *Object::Instantiate({"TheObjectPool", BuildManager}).GetComponent<TheObjectPool>();
}

}  // namespace Gorvane::Content
