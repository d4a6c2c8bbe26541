/*
 * Keeps a hero's name and power floating over it. BeginPlay subscribes to the hero's events, after
 * which power changes rewrite the number and level changes rescale the overlay, while LateUpdate
 * keeps it in place. Only the player's overlay has labels that show each gain or loss.
 */
#include "match/hero/HeroUI.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/config/Configs.h"
#include "match/hero/Hero.h"
#include "match/hero/UIDeltaPowerAnimation.h"

namespace Gorvane {

using namespace Engine;

namespace {

constexpr int FloatingLabelCopies = 5;
constexpr float UnitsPerPixel = 0.006f;
constexpr float GrowthPerHeroScale = 0.125f;
constexpr float GrowDuration = 1;

}  // namespace

float HeroUI::GetScaleFor(float HeroScale) {
    // A hero of scale 1 gives 1.125 * 0.006 = 0.00675 and one of scale 2 gives 0.0075, so the
    // overlay grows far more slowly than its hero.
    return (HeroScale * GrowthPerHeroScale + 1) * UnitsPerPixel;
}

void HeroUI::BeginPlay(Hero& Shown, std::string_view Name, bool bPlayer) {
    HeroRef = &Shown;
    NameText->SetText(Name);
    Shown.Hero_OnAddPowerEvent.Add(this, &HeroUI::UpdatePowerText);
    Shown.Hero_OnGrowLevelUpEvent.Add(this, &HeroUI::HeroOnGrowLevelUpEvent);
    Background->Color = Configs::GetHeroUIColor(Shown.ID);
    if (bPlayer) {
        CreateFloatingLabels();
    } else {
        NameText->Color = Background->Color;
    }
}

void HeroUI::UpdatePowerText(int Power) {
    if (!UIDeltaPowers.empty()) {
        // Going from 100 to 130 moves a label with 30. The labels take turns, so quick changes do
        // not share one until the ring comes round.
        UIDeltaPowers[m_NextLabel]->Move(SaturatingSubtract(Power, WasPower));
        m_NextLabel = (m_NextLabel + 1) % UIDeltaPowers.size();
    }
    PowerText->SetNumber(Power);
    WasPower = Power;
}

void HeroUI::LateUpdate() {
    if (!HeroRef) {
        return;
    }
    const Vec3 Anchor = HeroRef->GetTransform().GetPosition();
    const float Size = HeroRef->Scale;
    // The height grows with the hero: an Offset.y of 1.5 becomes 3 at scale 2. The extra depth is
    // zero at scale 1.
    GetTransform().SetPosition({Anchor.x, Anchor.y + Size * Offset.y, Anchor.z + Offset.z + (Size - 1) * ScaleMF});
}

void HeroUI::HeroOnGrowLevelUpEvent(Hero& Grown) {
    Tweens::Scale(GetTransform(), GetScaleFor(Grown.Scale), GrowDuration);
}

void HeroUI::CreateFloatingLabels() {
    for (int Index = 0; Index < FloatingLabelCopies; ++Index) {
        Object& Copy = Object::Instantiate(UIDeltaPowerTemplate, &GetTransform());
        Copy.SetName("UIDeltaPower_" + std::to_string(Index));
        UIDeltaPowers.emplace_back(Copy.GetComponent<UIDeltaPowerAnimation>());
    }
    // The original joins its five copies, making a ring of six.
    UIDeltaPowers.push_back(UIDeltaPower);
}

}  // namespace Gorvane
