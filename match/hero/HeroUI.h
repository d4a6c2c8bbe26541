#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Template.h"

#include <string_view>
#include <vector>

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Gorvane {

class Hero;
class UIDeltaPowerAnimation;

// The plate above a hero, with its name and power. The player's also shows each change of power as a floating number.
class HeroUI final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> Background;
    Engine::Ref<Engine::Text> NameText;
    Engine::Ref<Engine::Text> PowerText;
    // From the hero: y grows with its size, x is not used.
    Engine::Vec3 Offset{0};
    // Extra height per unit of size above 1.
    float ScaleMF = 0;
    // The first floating label, and what the player's others are made from.
    Engine::Ref<UIDeltaPowerAnimation> UIDeltaPower;
    Engine::Template UIDeltaPowerTemplate;
    Engine::Ref<Hero> HeroRef;

    // The overlay's own scale above a hero of that size.
    static float GetScaleFor(float HeroScale);

    void BeginPlay(Hero& Shown, std::string_view Name, bool bPlayer);
    void UpdatePowerText(int Power);

protected:
    void LateUpdate() override;

private:
    void HeroOnGrowLevelUpEvent(Hero& Grown);
    void CreateFloatingLabels();

    int WasPower = 0;
    // Used in turn; empty for a bot.
    std::vector<Engine::Ref<UIDeltaPowerAnimation>> UIDeltaPowers;
    std::size_t m_NextLabel = 0;
};

}  // namespace Gorvane
