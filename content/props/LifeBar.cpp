/*
 * Registers the template of a life bar: a root of fixed size with three stretched images, two of
 * which are handed to BreakableUI as its sliders.
 */
#include "content/props/LifeBar.h"

#include "engine/assets/AssetLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "match/arena/BreakableUI.h"

using namespace Engine;

namespace Gorvane::Content {
namespace {

constexpr Vec2 BarSize{220, 28};
constexpr Vec3 AboveProp{0, 140, 0};
constexpr Color BackColor{0, 0, 0, 0.6f};
constexpr Color LeftColor{1, 0.9f, 0.75f, 1};
constexpr Color DecorColor{0.9f, 0.2f, 0.2f, 1};

// The bar floats over the joystick, so it lets touches through.
Image& AddLayer(Object& Bar, std::string Name, const Color& Tint) {
    Object& Layer = Object::Create(std::move(Name), &Bar.GetTransform());
    // Each layer takes its size from the bar, so BarSize alone sets the size of all three.
    RectTransform::Of(Layer).Stretch();
    auto& Plate = Layer.AddComponent<Image>();
    Plate.Color = Tint;
    Plate.bRaycastTarget = false;
    return Plate;
}

void BuildLifeBar(Object& Root) {
    RectTransform::Of(Root).SetSizeDelta(BarSize);
    AddLayer(Root, "Back", BackColor);
    auto& Bar = Root.AddComponent<BreakableUI>();
    // BreakableUI gets just the two coloured layers; the dark one behind them has no link and
    // stays as built.
    Bar.Slider = &AddLayer(Root, "Slider", LeftColor);
    Bar.DecorSlider = &AddLayer(Root, "DecorSlider", DecorColor);
    Bar.Offset = AboveProp;
}

}  // namespace

void RegisterLifeBar() {
    AssetLoader::RegisterTemplate(LifeBarAddress, BuildLifeBar);
}

}  // namespace Gorvane::Content
