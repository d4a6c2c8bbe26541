/*
 * Shows a prop's remaining hit points and keeps the bar at the prop's place on screen. Show links
 * the bar and the timer, Set fills the two sliders and makes the bar visible, and Update moves it
 * until the timer is disabled, which hides it. The link is held at both ends, so each change of it
 * goes through Unlink.
 */
#include "match/arena/BreakableUI.h"

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/util/Helpers.h"
#include "match/arena/LifeTimer.h"

using namespace Engine;

namespace Gorvane {
namespace {

// The trailing bar jumps ahead again once it is longer than this share of the main bar.
constexpr float DecorCatchUp = 0.95f;
// Shares of the parent's width.
constexpr float BoxWidth = 0.8f;
constexpr float BoxMargins = 0.2f;

}  // namespace

void BreakableUI::Show(Gorvane::LifeTimer& Shown) {
    Unlink();
    // Another bar on this prop is hidden before the link is overwritten; it would otherwise go on
    // following the prop.
    if (Shown.BreakableUI) {
        Shown.BreakableUI->Hide();
    }
    LifeTimer = &Shown;
    Shown.BreakableUI = this;
    if (!Cam) {
        Cam = Helpers::Camera();
    }
}

void BreakableUI::Hide() {
    Unlink();
    GetObject().SetActive(false);
}

void BreakableUI::Unlink() {
    // The prop may belong to another bar by now, and that bar's link must not be turned off from
    // here.
    if (LifeTimer && LifeTimer->BreakableUI == this) {
        LifeTimer->TurnUIOff();
    }
    LifeTimer = nullptr;
}

void BreakableUI::Set(float HPLeftPercent, float HeroAttackPowerPercent) {
    // Set, not Show, activates the bar; the trailing slider then starts from full.
    if (!GetObject().IsActiveSelf()) {
        GetObject().SetActive(true);
        DecorSlider->SetFillAmount(1);
    }
    Slider->SetFillAmount(HPLeftPercent);
    // With 0.6 left and an attack share of 0.1, the trailing bar jumps to 0.5. It holds there
    // until the main bar falls below about 0.526 and then jumps again.
    if (DecorSlider->GetFillAmount() > DecorCatchUp * HPLeftPercent) {
        DecorSlider->SetFillAmount(HPLeftPercent - HeroAttackPowerPercent);
    }
    // A zero Width means the box is not measured yet. If the parent has no RectTransform it stays
    // zero, and the next Set tries again.
    if (Width == 0) {
        FitParent();
    }
}

void BreakableUI::FitParent() {
    const Object* Parent = GetObject().GetParent();
    const RectTransform* ParentRect = Parent ? Parent->GetComponent<RectTransform>() : nullptr;
    if (!ParentRect) {
        return;
    }
    const Vec2 Size = ParentRect->GetSize();
    Width = BoxWidth * Size.x;
    // A parent of 400 by 200 gives a box of 320 by 120. A Height set beforehand replaces the 200;
    // the margin comes from the width either way.
    Height = (Height != 0 ? Height : Size.y) - BoxMargins * Size.x;
}

void BreakableUI::Update() {
    if (!Cam || !LifeTimer) {
        return;
    }
    if (!LifeTimer->IsEnabled()) {
        Hide();
        // Hide clears LifeTimer, which the lines below dereference.
        return;
    }
    const Vec2 ScreenPoint = Cam->WorldToScreenPoint(LifeTimer->GetTransform().GetPosition());
    const Vec3 World = Vec3(ScreenPoint, 0) + Offset;
    Transform& Bar = GetTransform();
    const Transform* Parent = Bar.GetParent();
    // Placed with one write, already inside the box.
    Bar.SetLocalPosition(ClampPos(Parent ? Parent->InverseTransformPoint(World) : World));
}

Vec3 BreakableUI::ClampPos(const Vec3& Local) const {
    // The box is centred on the parent's origin: 320 by 120 allows x from -160 to 160 and y from
    // -60 to 60.
    return {Clamp(Local.x, -Width / 2, Width / 2), Clamp(Local.y, -Height / 2, Height / 2), 0};
}

}  // namespace Gorvane
