/*
 * Registers one template for each pair of hero and form, under the address that HeroVisuals
 * derives from the two. Heroes differ only in their UID and skin colour, while the form decides
 * the crest and the pace. Body, clips and components are common to all of them.
 */
#include "content/heroes/HeroLooks.h"

#include "engine/assets/AssetLoader.h"
#include "engine/render/Animator.h"
#include "engine/render/Renderer.h"
#include "match/hero/FormVisual.h"
#include "match/hero/HeroAnimator.h"
#include "match/hero/HeroVisuals.h"

namespace Gorvane::Content {

using namespace Engine;

namespace {

struct FLook {
    const char* HeroUID;
    Color Skin;
};

constexpr FLook Looks[] = {
    {"SHADE", {0.3f, 0.25f, 0.45f, 1}}, {"EMBER", {0.95f, 0.4f, 0.15f, 1}}, {"BRAMBLE", {0.3f, 0.6f, 0.25f, 1}},
    {"FROST", {0.65f, 0.85f, 1, 1}},    {"COGS", {0.7f, 0.55f, 0.3f, 1}},   {"TEMPEST", {0.25f, 0.45f, 0.8f, 1}},
};
// Also the highest form ID, as the loop in RegisterHeroLooks includes it.
constexpr int FormsPerHero = 3;
// A hero is an upright rounded body as wide as its collider, facing along its y axis, its head towards negative z.
constexpr FShape Body{
    .Kind = EShapeKind::Capsule, .Center = {0, 0, -0.75f}, .Size = {0.8f, 0.8f, 1.5f}, .Front = {0, 1, 0}};
// Later forms wear a crest across the head.
constexpr FShape Crest{.Kind = EShapeKind::Box, .Center = {0, -0.05f, -1.55f}, .Size = {0.9f, 0.2f, 0.2f}};
// Each form is heavier than the one before, and that much slower in its animations.
constexpr float SlowdownPerForm = 0.1f;

// Idle is the only clip without a key, which makes it the one to fall back on. The two STEP events
// of Run lie 0.4 apart in a clip of 0.8, so the steps stay even when it repeats.
std::vector<FAnimationClip> MakeClips() {
    return {
        {"Death", 2.5f, HeroAnimator::DeadKey},
        {"Win", 2, HeroAnimator::WinKey},
        {"Attack", 0.6f, HeroAnimator::AttackKey, HeroAnimator::AttackMFKey},
        {"Run",
         0.8f,
         HeroAnimator::VelocityKey,
         HeroAnimator::SpeedMFKey,
         {{0.2f, FormVisual::STEP}, {0.6f, FormVisual::STEP}}},
        {"Idle", 2},
    };
}

void BuildForm(Object& Root, const FLook& Look, int FormID) {
    // Body and crest share this one material, so a colour set on it shows on both.
    const MaterialPtr Skin = Material::Create(Look.HeroUID);
    Skin->SetColor(FormVisual::ColorKey, Look.Skin);
    auto& Shown = Object::Create("Mesh", &Root.GetTransform()).AddComponent<SkinnedMeshRenderer>(Skin);
    Shown.Shape = Body;
    Shown.SortingAnchor = &Root.GetTransform();
    if (FormID > HeroVisuals::FirstFormID) {
        auto& Horns = Object::Create("Horns", &Root.GetTransform()).AddComponent<MeshRenderer>(Skin);
        Horns.Shape = Crest;
        Horns.SortingAnchor = &Root.GetTransform();
    }

    // The first form has a pace of 1, the second 0.9 and the third 0.8. An eleventh would come to
    // a stop at 0.
    const float Pace = 1 - SlowdownPerForm * static_cast<float>(FormID - HeroVisuals::FirstFormID);
    auto& Timeline = Root.AddComponent<Animator>();
    Timeline.SetClips(MakeClips());
    Timeline.SetFloat(HeroAnimator::SpeedMFKey, Pace);
    auto& Form = Root.AddComponent<FormVisual>();
    // The same pace goes to the animator and to both coefficients, so that the clips stay in step
    // with how fast the form attacks and moves.
    Form.AttackSpeedCoeff = Pace;
    Form.MoveSpeedCoeff = Pace;
}

}  // namespace

void RegisterHeroLooks() {
    for (const FLook& Look : Looks) {
        for (int FormID = HeroVisuals::FirstFormID; FormID <= FormsPerHero; ++FormID) {
            // Look is captured by reference, which is sound because Looks lives as long as the
            // program. FormID changes with the loop and has to be captured by value.
            AssetLoader::RegisterTemplate(HeroVisuals::GetLookAddress(HeroVisuals::GetLookID(Look.HeroUID, FormID)),
                                          [&Look, FormID](Object& Root) { BuildForm(Root, Look, FormID); });
        }
    }
}

}  // namespace Gorvane::Content
