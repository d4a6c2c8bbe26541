#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

#include <string_view>
#include <vector>

namespace Engine {
class MeshRenderer;
class SkinnedMeshRenderer;
}  // namespace Engine

namespace Gorvane {

// The root of a hero's look: its colours, the pace of its animations and its footsteps.
class FormVisual final : public Engine::Behaviour {
public:
    // The animation event of a step, and its sound.
    static constexpr std::string_view STEP = "Footstep";
    static constexpr Engine::NameId ColorKey = "_Color";
    static constexpr Engine::NameId AddColorKey = "_AddColor";

    float AttackSpeedCoeff = 1;
    float MoveSpeedCoeff = 1;
    // Collected when the form awakes.
    std::vector<Engine::Ref<Engine::SkinnedMeshRenderer>> SMRenderers;
    std::vector<Engine::Ref<Engine::MeshRenderer>> MRenderers;
    // Footsteps are heard off screen too.
    bool bPlayFootstepsAlways = false;

    void SetColor(const Engine::Color& Color);
    void SetTintColor(const Engine::Color& Color) { SetColor(Color); }
    void SetAddColor(const Engine::Color& Color);
    // Adds the colour for a while. Ignored while a blink runs.
    void Blink(const Engine::Color& Color, float Seconds);

    // Both concern the first skinned renderer. A null material is not set.
    void SetMaterial(Engine::MaterialPtr Material);
    Engine::Material* AMaterial() const;

    void Footstep() const;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Engine::Routine RunBlink(Engine::Color Color, float Seconds);
    void Paint(Engine::NameId Property, const Engine::Color& Color);

    Engine::RoutineHandle BlinkCoroutineHandle;
};

}  // namespace Gorvane
