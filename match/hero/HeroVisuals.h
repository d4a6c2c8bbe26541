#pragma once

#include "engine/core/Behaviour.h"
#include "match/config/FHero.h"

#include <optional>
#include <string>
#include <string_view>

namespace Gorvane {

class FormVisual;
class Hero;

// Holds a hero's look, and swaps it for the next form as the hero grows.
class HeroVisuals final : public Engine::Behaviour {
public:
    static constexpr int FirstFormID = 1;

    // Shown while a new form loads; may be null.
    Engine::Ref<Engine::Object> SwitchVisualVFX;
    Engine::Ref<Hero> HeroComp;
    // Null until the first look has loaded.
    Engine::Ref<FormVisual> Form;
    std::optional<FHero> HeroData;
    int CurrentFormID = FirstFormID;

    // "SHADE_2" for the second form of SHADE.
    static std::string GetLookID(std::string_view HeroUID, int FormID);
    static std::string GetLookAddress(std::string_view LookID);

    // Loads a look and puts it in place; a failed load keeps the old one. An empty id asks for the form that the
    // hero's unit data and grow level call for.
    Engine::Routine LoadVisualForHero(std::string LookID = {});
    void SwitchVisuals();
    void ToggleSwitchVisualVFX(bool bShow);

protected:
    void Start() override;

private:
    void HeroOnGrowLevelUpEvent(Hero& Grown);
    void LookUpHeroData();
    int GetFormForLevel(int Level) const;
    void PutInPlace(const Engine::Template& Look);
};

}  // namespace Gorvane
