/*
 * Keeps a hero's model in step with its growth. Start subscribes to the hero's level-up event,
 * whose handler maps the level to a form through HeroData and, when the form rises, starts an
 * asynchronous load that ends in PutInPlace. HeroData and CurrentFormID carry the state between
 * these steps, so the lookup has to come before a form is asked for.
 */
#include "match/hero/HeroVisuals.h"

#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "foundation/util/ExtensionMethods.h"
#include "match/config/Configs.h"
#include "match/hero/FormVisual.h"
#include "match/hero/Hero.h"

#include <fmt/core.h>

namespace Gorvane {

using namespace Engine;

std::string HeroVisuals::GetLookID(std::string_view HeroUID, int FormID) {
    return fmt::format("{0}_{1}", HeroUID, FormID);
}

std::string HeroVisuals::GetLookAddress(std::string_view LookID) {
    return fmt::format("Heroes(Visuals)/{0}.prefab", LookID);
}

// LookID is taken by value because the coroutine still needs it after the caller's string may be
// gone.
Routine HeroVisuals::LoadVisualForHero(std::string LookID) {
    if (LookID.empty()) {
        LookUpHeroData();
        // The lookup above comes first: without HeroData every level maps to FirstFormID.
        LookID = GetLookID(HeroComp->UnitData.HeroUID, GetFormForLevel(HeroComp->GetGrowLevel()));
    }
    // The routine may run on another object and outlive this one.
    const Ref<HeroVisuals> Self = this;
    const AsyncOperation<Template> Load = AssetLoader::LoadAssetAsync<Template>(GetLookAddress(LookID));
    co_await Load;
    if (!Self) {
        co_return;
    }
    if (Load.Succeeded()) {
        PutInPlace(*Load.GetResult());
    }
    // Reached after a failed load too, so the effect does not stay on.
    ToggleSwitchVisualVFX(false);
}

void HeroVisuals::SwitchVisuals() {
    if (HeroData) {
        ToggleSwitchVisualVFX(true);
        StartRoutine(LoadVisualForHero(GetLookID(HeroData->UID, CurrentFormID)));
    }
}

void HeroVisuals::ToggleSwitchVisualVFX(bool bShow) {
    if (SwitchVisualVFX) {
        SwitchVisualVFX->SetActive(bShow);
    }
}

void HeroVisuals::Start() {
    HeroComp->Hero_OnGrowLevelUpEvent.Add(this, &HeroVisuals::HeroOnGrowLevelUpEvent);
    LookUpHeroData();
}

void HeroVisuals::HeroOnGrowLevelUpEvent(Hero& Grown) {
    if (!HeroData) {
        LookUpHeroData();
    }
    const int FormID = GetFormForLevel(Grown.GetGrowLevel());
    if (CurrentFormID < FormID) {
        // Recorded before the load ends, so a further level within form 2 compares 2 < 2 and
        // starts no second load.
        CurrentFormID = FormID;
        SwitchVisuals();
    }
}

void HeroVisuals::LookUpHeroData() {
    const FHero* Found = Configs::GetHeroByUID(HeroComp->UnitData.HeroUID);
    HeroData = Found ? std::optional(*Found) : std::nullopt;
}

int HeroVisuals::GetFormForLevel(int Level) const {
    return HeroData ? HeroData->GetNextLvlVisual(Level).FormID : FirstFormID;
}

void HeroVisuals::PutInPlace(const Template& Look) {
    Object& Created = Object::Instantiate(Look, HeroComp->Scalable);
    FormVisual* NewForm = Created.GetComponent<FormVisual>();
    // Checked before the old form is destroyed, so an unusable prefab leaves the hero with the
    // look it had.
    if (!NewForm) {
        Log::Error("A hero's look needs a FormVisual", &Created);
        Object::Destroy(&Created);
        return;
    }
    if (Form) {
        Larkspur::ExtensionMethods::CustomDestroy(&Form->GetObject());
    }
    Form = NewForm;
    HeroComp->SetAnimatorAndUI(Created.GetComponent<Animator>(), *NewForm);
}

}  // namespace Gorvane
