/*
 * Paints a hero's look and sounds its steps. The renderers are gathered once in Awake, and the
 * colour setters then go through Paint, which writes one material property on all of them. A blink
 * is a routine that sets the added colour, waits and puts black back.
 */
#include "match/hero/FormVisual.h"

#include "engine/render/Animator.h"
#include "engine/render/Renderer.h"
#include "foundation/audio/Audio.h"
#include "foundation/util/ExtensionMethods.h"
#include "foundation/util/Helpers.h"

namespace Gorvane {

using namespace Engine;
using namespace Larkspur;

namespace {

constexpr Color NoAddedColor = Black;
// One name serves as both the animation event to listen for and the sound that Footstep plays.
constexpr NameId StepEvent = FormVisual::STEP;

template <class TRenderer>
std::vector<Ref<TRenderer>> CollectRenderers(const Object& Root) {
    const std::vector<TRenderer*> Found = Root.GetComponentsInChildren<TRenderer>();
    return {Found.begin(), Found.end()};
}

}  // namespace

void FormVisual::SetColor(const Color& Color) {
    Paint(ColorKey, Color);
}

void FormVisual::SetAddColor(const Color& Color) {
    Paint(AddColorKey, Color);
}

void FormVisual::Blink(const Color& Color, float Seconds) {
    // A second blink is dropped rather than queued, so the first keeps its colour and its full
    // time. An inactive object starts no routine.
    if (!BlinkCoroutineHandle.IsRunning() && GetObject().IsActiveInHierarchy()) {
        BlinkCoroutineHandle = StartRoutine(RunBlink(Color, Seconds));
    }
}

void FormVisual::SetMaterial(MaterialPtr Material) {
    Renderer* First = ExtensionMethods::GetSafe(SMRenderers, 0);
    if (First && Material) {
        First->SetMaterial(std::move(Material));
    }
}

Material* FormVisual::AMaterial() const {
    Renderer* First = ExtensionMethods::GetSafe(SMRenderers, 0);
    return First ? &First->GetMaterial() : nullptr;
}

void FormVisual::Footstep() const {
    if (bPlayFootstepsAlways || ExtensionMethods::IsOnScreen(Helpers::Camera(), GetTransform().GetPosition())) {
        Audio::Play(STEP);
    }
}

void FormVisual::Awake() {
    SMRenderers = CollectRenderers<SkinnedMeshRenderer>(GetObject());
    MRenderers = CollectRenderers<MeshRenderer>(GetObject());
    if (Animator* Own = GetComponent<Animator>()) {
        Own->OnAnimationEvent.Add(this, [this](NameId Name) {
            if (Name == StepEvent) {
                Footstep();
            }
        });
    }
}

void FormVisual::OnEnable() {
    // Clears the added colour that a blink cut short by disabling may have left behind.
    SetAddColor(NoAddedColor);
}

Routine FormVisual::RunBlink(Color Color, float Seconds) {
    SetAddColor(Color);
    co_await WaitForSeconds(Seconds);
    SetAddColor(NoAddedColor);
}

void FormVisual::Paint(NameId Property, const Color& Color) {
    // Generic because the two lists hold different renderer types. A reference that has gone null
    // is skipped.
    const auto PaintAll = [&](const auto& Renderers) {
        for (Renderer* Each : Renderers) {
            if (Each) {
                Each->GetMaterial().SetColor(Property, Color);
            }
        }
    };
    PaintAll(SMRenderers);
    PaintAll(MRenderers);
}

}  // namespace Gorvane
