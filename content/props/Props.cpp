#include "content/props/Props.h"

#include "content/effects/EffectPools.h"
#include "engine/core/RunStatic.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Layers.h"
#include "engine/render/Renderer.h"
#include "engine/tween/PathTween.h"
#include "match/GameLayers.h"
#include "match/arena/Eatable.h"
#include "match/arena/ExplodingPart.h"
#include "match/arena/LifeTimer.h"
#include "match/arena/Movable.h"
#include "match/arena/Rattling.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace Engine;

namespace Gorvane::Content {
namespace {

enum class EEnding { Swallowed, Thrown, Collapsing };

struct FPropKind {
    const char* Name;
    // Width, depth and height.
    Vec3 Size;
    int HP;
    EEnding Ending;
    int PieceCount;
    Color Paint;
};

// In the order of EProp. A hero breaks a prop at a touch once its grow level is one below the hit points.
constexpr FPropKind Kinds[] = {
    {"BP_Melon", {0.8f, 0.8f, 0.8f}, 1, EEnding::Swallowed, 1, {0.36f, 0.78f, 0.3f, 1}},
    {"BP_Bush", {1.2f, 1.2f, 1}, 2, EEnding::Swallowed, 1, {0.2f, 0.56f, 0.27f, 1}},
    {"BP_Cone", {0.8f, 0.8f, 1}, 1, EEnding::Thrown, 1, {1, 0.5f, 0.1f, 1}},
    {"BP_Crate", {1.2f, 1.2f, 1.2f}, 2, EEnding::Thrown, 1, {0.78f, 0.56f, 0.32f, 1}},
    {"BP_Barrel", {1.2f, 1.2f, 1.5f}, 3, EEnding::Thrown, 1, {0.84f, 0.24f, 0.2f, 1}},
    {"BP_Bench", {2, 1, 1}, 4, EEnding::Thrown, 1, {0.6f, 0.4f, 0.26f, 1}},
    {"BP_Car", {3, 1.6f, 1.4f}, 7, EEnding::Thrown, 2, {0.22f, 0.5f, 0.9f, 1}},
    {"BP_Tree", {1.5f, 1.5f, 4}, 5, EEnding::Collapsing, 2, {0.16f, 0.48f, 0.22f, 1}},
    {"BP_Kiosk", {3, 3, 3}, 9, EEnding::Collapsing, 2, {0.96f, 0.78f, 0.26f, 1}},
    {"BP_House", {5, 4, 5}, 16, EEnding::Collapsing, 3, {0.9f, 0.74f, 0.62f, 1}},
    {"BP_Tower", {5, 5, 12}, 30, EEnding::Collapsing, 4, {0.55f, 0.64f, 0.78f, 1}},
};
static_assert(std::size(Kinds) == static_cast<std::size_t>(EProp::Tower) + 1);

// In world units; the model's own space is stretched by the prop's size.
constexpr float RattleRadius = 0.08f;
constexpr Vec2 ThrowRange{2, 5};
constexpr float RattleInterval = 0.05f;
// Stands a model, whose y is up, on the arena's plane.
constexpr Vec3 ModelAngles{-90, 0, 0};
// A see-through prop still shows where it stands.
constexpr float SeeThroughAlpha = 0.3f;

const FPropKind& KindOf(EProp Kind) {
    return Kinds[static_cast<int>(Kind)];
}

float WidthOf(const FPropKind& Kind) {
    return std::max(Kind.Size.x, Kind.Size.y);
}

struct FPropMaterials {
    MaterialPtr Normal;
    MaterialPtr Transparent;
};

FPropMaterials MakeMaterials(const FPropKind& Kind) {
    FPropMaterials Made{Material::Create("M_Prop"), Material::Create("M_PropTransparent")};
    Made.Normal->SetColor(ShapeMaterial::MainColor, Kind.Paint);
    Made.Transparent->SetColor(ShapeMaterial::MainColor, Kind.Paint.WithAlpha(SeeThroughAlpha));
    return Made;
}

// Every prop of a kind shares its kind's pair.
const FPropMaterials& GetMaterials(const FPropKind& Kind) {
    static RunStatic<std::optional<std::array<FPropMaterials, std::size(Kinds)>>> Materials;
    if (!*Materials) {
        auto& Made = Materials->emplace();
        for (std::size_t Index = 0; Index < Made.size(); ++Index) {
            Made[Index] = MakeMaterials(Kinds[Index]);
        }
    }
    return (**Materials)[&Kind - Kinds];
}

// A model is a unit box standing on its own y = 0 plane; a storey fills its share of that height. A prop's parts are
// drawn as one stack.
MeshRenderer& AddBox(Object& Part, const FPropKind& Kind, Vec3 Center, Vec3 Size, Transform& Prop) {
    auto& Shown = Part.AddComponent<MeshRenderer>(GetMaterials(Kind).Normal);
    Shown.Shape = {.Kind = EShapeKind::Box, .Center = Center, .Size = Size};
    Shown.SortingAnchor = &Prop;
    return Shown;
}

// The pieces are stacked storeys, set off to alternate sides so that they fall apart.
void AddPiece(const FPropKind& Kind, int Storey, Transform& Model, Transform& Prop) {
    Object& Part = Object::Create("Piece", &Model);
    const float Side = Storey == 0 ? 0 : (Storey % 2 == 0 ? -0.2f : 0.2f);
    Part.GetTransform().SetLocalPosition({Side, (Storey + 0.5f) / Kind.PieceCount, Side});
    // A storey set off to one side is narrower by as much, so that the stack stays over the prop's ground.
    const float Width = 1 - 2 * std::abs(Side);
    AddBox(Part, Kind, Vec3(0), {Width, 1.f / Kind.PieceCount, Width}, Prop);
    if (Kind.Ending == EEnding::Collapsing) {
        Part.AddComponent<Piece>().MinMaxF = {1, 4};
        return;
    }
    auto& Thrown = Part.AddComponent<ExplodingPart>();
    Thrown.MinRadius = ThrowRange.x / WidthOf(Kind);
    Thrown.MaxRadius = ThrowRange.y / WidthOf(Kind);
    Thrown.bIgnoreVelocity = Storey > 0;
}

void AddModel(const FPropKind& Kind, Breakable& Prop) {
    Object& Model = Object::Create("Model", &Prop.GetTransform());
    // The same for every prop: turned into a rotation once.
    static const Quat ModelRotation = FromEuler(ModelAngles);
    Model.GetTransform().SetLocalRotation(ModelRotation);
    Prop.Pieces = &Model;

    auto& Rattle = Model.AddComponent<Rattling>();
    Rattle.RattleMF = RattleRadius / WidthOf(Kind);
    Rattle.TimeBetween = RattleInterval;
    Rattle.SetEnabled(false);
    Prop.RattlingVFX = &Rattle;

    if (Kind.Ending == EEnding::Swallowed) {
        AddBox(Model, Kind, {0, 0.5f, 0}, Vec3(1), Prop.GetTransform());
        Model.AddComponent<Piece>();
        return;
    }
    for (int Storey = 0; Storey < Kind.PieceCount; ++Storey) {
        AddPiece(Kind, Storey, Model.GetTransform(), Prop.GetTransform());
    }
}

void BuildProp(const FPropKind& Kind, Breakable& Prop) {
    Object& Root = Prop.GetObject();
    Root.SetLayer(Layers::NameToLayer(GameLayers::Breakable));
    Root.GetTransform().SetLocalScale(Kind.Size);
    Prop.Collider2D = &Root.AddComponent<BoxCollider2D>();
    Prop.LifeTimer = &Root.AddComponent<LifeTimer>();
    Prop.LifeTimer->InitialHP = Kind.HP;
    Prop.LifeTimer->SetEnabled(false);
    AddModel(Kind, Prop);

    if (Kind.Ending == EEnding::Thrown) {
        Prop.SpawnDestroy = DustEffect;
    } else if (Kind.Ending == EEnding::Collapsing) {
        Prop.SpawnDestroy = ExplosionEffect;
        Prop.bSetTransparentIfNeeded = true;
        Prop.NormalMaterial = GetMaterials(Kind).Normal;
        Prop.TransparentMaterial = GetMaterials(Kind).Transparent;
    }
}

}  // namespace

Template PropTemplate(EProp Kind) {
    return {KindOf(Kind).Name, [Kind](Object& Root) {
                const bool bEatable = KindOf(Kind).Ending == EEnding::Swallowed;
                BuildProp(KindOf(Kind), bEatable ? Root.AddComponent<Eatable>() : Root.AddComponent<Breakable>());
            }};
}

Breakable& PlaceProp(EProp Kind, Vec2 Position, float Degrees, Transform* Parent) {
    const Object& Prop = Object::Instantiate(PropTemplate(Kind), Parent);
    Prop.GetTransform().SetLocalPosition({Position, 0});
    Prop.GetTransform().SetLocalEulerAngles({0, 0, Degrees});
    return *Prop.GetComponent<Breakable>();
}

Breakable& PlaceMovingProp(EProp Kind, std::vector<Vec3> Circuit, float LapSeconds, Transform* Parent) {
    if (!Circuit.empty()) {
        Circuit.push_back(Circuit.front());
    }
    const auto Build = [&](Object& Root) {
        auto& Prop = Root.AddComponent<Movable>();
        BuildProp(KindOf(Kind), Prop);
        Prop.PathComponent = &Root.AddComponent<PathTween>();
        Prop.PathComponent->Waypoints = std::move(Circuit);
        Prop.PathComponent->Duration = LapSeconds;
        Prop.PathComponent->Mode = EPathMode::TopDown2D;
    };
    return *Object::Instantiate({KindOf(Kind).Name, Build}, Parent).GetComponent<Movable>();
}

}  // namespace Gorvane::Content
