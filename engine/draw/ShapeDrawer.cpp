#include "engine/draw/ShapeDrawer.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/draw/CirclePoints.h"
#include "engine/draw/Palette.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

// Light comes from above, a little from the left and from the viewer, so that every visible face of a box differs.
const Vec3 ToLight = glm::normalize(Vec3(-0.45f, -0.3f, -1));
constexpr float Ambient = 0.5f;
constexpr float Diffuse = 0.55f;
constexpr std::size_t ArcSegments = 8;
constexpr float MaxTiles = 256;
constexpr std::size_t MaxTileCorners = static_cast<std::size_t>(MaxTiles) + 1;
constexpr std::size_t ShadowSegments = 14;
constexpr float TwoPi = 2 * std::numbers::pi_v<float>;

// The corners of a box, by bits: 1 for the upper x, 2 for the upper y, 4 for the upper z.
constexpr int BoxFaces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};

Color Shaded(Color Tint, float Light) {
    return {std::min(Tint.R * Light, 1.f), std::min(Tint.G * Light, 1.f), std::min(Tint.B * Light, 1.f), Tint.A};
}

Color Lit(Color Tint, const Vec3& Normal) {
    return Shaded(Tint, Ambient + Diffuse * std::max(glm::dot(Normal, ToLight), 0.f));
}

Color Mixed(Color From, Color To, float Share) {
    return {From.R + (To.R - From.R) * Share, From.G + (To.G - From.G) * Share, From.B + (To.B - From.B) * Share,
            From.A};
}

// The material's colour with its added colour, or the palette's when it has none.
Color ColorOf(const Renderer& Shown) {
    const Material* Look = Shown.GetSharedMaterial().get();
    if (!Look || !Look->HasColor(ShapeMaterial::MainColor)) {
        return Palette::Surface;
    }
    const Color Base = Look->GetColor(ShapeMaterial::MainColor);
    const Color Added = Look->GetColor(ShapeMaterial::AddedColor);
    return {std::min(Base.R + Added.R, 1.f), std::min(Base.G + Added.G, 1.f), std::min(Base.B + Added.B, 1.f), Base.A};
}

// At least one tile, and few enough to draw; a count that is not a number gives one.
float TileCount(float Tiling) {
    return Tiling >= 1 ? std::min(Tiling, MaxTiles) : 1;
}

// A repeatable share in [0, 1) for a particle's index.
float Scatter(int Index, float Salt) {
    const float Value = std::sin(static_cast<float>(Index) * 12.9898f + Salt) * 43758.5453f;
    return Value - std::floor(Value);
}

// The two halves of ToWorld * Vec4(X, Y, Z, 1) as glm sums them, whose sum has the bits of the full product: points
// that share a half share its products.
Vec3 AcrossTerm(const glm::mat4& ToWorld, float X, float Y) {
    return Vec3(ToWorld[0]) * X + Vec3(ToWorld[1]) * Y;
}

Vec3 AlongTerm(const glm::mat4& ToWorld, float Z) {
    return Vec3(ToWorld[2]) * Z + Vec3(ToWorld[3]);
}

int ArgMax(const Vec3& Value) {
    return Value.x >= Value.y && Value.x >= Value.z ? 0 : (Value.y >= Value.z ? 1 : 2);
}

}  // namespace

void ShapeDrawer::Begin(const FCameraProjection& Projection, DrawListBuilder& Out) {
    m_Projection = Projection;
    m_Out = &Out;
    const Quat ToWorld = glm::conjugate(Projection.ToView);
    m_Eye = Projection.Eye;
    m_Forward = ToWorld * Vec3(0, 0, 1);
}

// Composed as turns-and-scales plus offsets, in the order of the full 4x4 products: what those add besides are terms of
// their zero bottom row, which can change no more than the sign of an entry that is zero.
glm::mat4 ShapeDrawer::GetLocalToWorld(const Transform& Place) {
    glm::mat3 Axes(1);
    Vec3 Offset(0);
    for (const Transform* Each = &Place; Each; Each = Each->GetParent()) {
        const Vec3& Scale = Each->GetLocalScale();
        // A step that only moves leaves the turns and scales below it as they are.
        if (Each->GetLocalRotation() != NoRotation || Scale != Vec3(1)) {
            const glm::mat3 Turn = glm::mat3_cast(Each->GetLocalRotation());
            const glm::mat3 Local(Turn[0] * Scale.x, Turn[1] * Scale.y, Turn[2] * Scale.z);
            Axes = Local * Axes;
            Offset = Local * Offset;
        }
        Offset += Each->GetLocalPosition();
    }
    glm::mat4 ToWorld(Axes);
    ToWorld[3] = Vec4(Offset, 1);
    return ToWorld;
}

void ShapeDrawer::DrawShape(const Renderer& Shown, const glm::mat4& ToWorld) {
    switch (Shown.Shape.Kind) {
        case EShapeKind::Tiles:
            return DrawTiles(Shown, ToWorld);
        case EShapeKind::Box:
            return DrawBox(Shown.Shape, ToWorld, ColorOf(Shown));
        case EShapeKind::Capsule:
            return DrawCapsule(Shown.Shape, ToWorld, ColorOf(Shown));
        case EShapeKind::Sphere:
            return DrawSphere(Shown.Shape, ToWorld, ColorOf(Shown));
        case EShapeKind::None:
            return;
    }
}

float ShapeDrawer::GetPixelsPerUnit(float Depth) const {
    return m_Projection.ScreenSize.y / (2 * m_Projection.GetHalfExtents(Depth).y);
}

ShapeDrawer::FViewPoint ShapeDrawer::ToViewPoint(const Vec3& World) const {
    FViewPoint Point{.View = m_Projection.WorldToView(World), .Screen = Vec2(0)};
    if (Point.View.z >= Near) {
        Point.Screen = Vec2(m_Projection.ViewToScreen(Point.View));
    }
    return Point;
}

void ShapeDrawer::DrawTiles(const Renderer& Floor, const glm::mat4& ToWorld) {
    const Material* Look = Floor.GetSharedMaterial().get();
    const Vec2 Tiling = Look ? Vec2(Look->GetVector(ShapeMaterial::Tiling)) : Vec2(1);
    const Vec2 Counts(TileCount(Tiling.x), TileCount(Tiling.y));
    const bool bColored = Look && Look->HasColor(ShapeMaterial::FirstTile);
    const Color Tones[2] = {bColored ? Look->GetColor(ShapeMaterial::FirstTile) : Palette::FloorLight,
                            bColored ? Look->GetColor(ShapeMaterial::SecondTile) : Palette::FloorDark};
    const FShape& Shape = Floor.Shape;
    const int Columns = static_cast<int>(std::ceil(Counts.x));
    const int Rows = static_cast<int>(std::ceil(Counts.y));
    // Neighbouring cells share their corners, so each line of corners across the rows is placed and projected once.
    std::array<Vec3, MaxTileCorners> Along;
    for (int Row = 0; Row <= Rows; ++Row) {
        Along[Row] = AlongTerm(ToWorld, Shape.Center.z + (std::min(Row / Counts.y, 1.f) - 0.5f) * Shape.Size.z);
    }
    std::array<FViewPoint, MaxTileCorners> Lines[2];
    const auto PlaceLine = [&](float U, std::array<FViewPoint, MaxTileCorners>& Line) {
        const Vec3 Across = AcrossTerm(ToWorld, Shape.Center.x + (U - 0.5f) * Shape.Size.x, Shape.Center.y + 0);
        for (int Row = 0; Row <= Rows; ++Row) {
            Line[Row] = ToViewPoint(Across + Along[Row]);
        }
    };
    PlaceLine(0, Lines[0]);
    for (int Column = 0; Column < Columns; ++Column) {
        const auto& Left = Lines[Column % 2];
        auto& Right = Lines[(Column + 1) % 2];
        PlaceLine(std::min((Column + 1) / Counts.x, 1.f), Right);
        for (int Row = 0; Row < Rows; ++Row) {
            const FViewPoint Cell[4] = {Left[Row], Right[Row], Right[Row + 1], Left[Row + 1]};
            DrawViewQuad(Cell, Tones[(Column + Row) % 2]);
        }
    }
}

void ShapeDrawer::DrawViewQuad(const FViewPoint (&Corners)[4], Color Tint) {
    // Cut at the near plane, each edge adds at most one corner.
    std::array<Vec2, 8> Screen;
    int Count = 0;
    for (int Index = 0; Index < 4; ++Index) {
        const FViewPoint& From = Corners[Index];
        const FViewPoint& To = Corners[(Index + 1) % 4];
        const bool bFromSeen = From.View.z >= Near;
        if (bFromSeen) {
            Screen[Count++] = From.Screen;
        }
        if (bFromSeen != (To.View.z >= Near)) {
            const float Share = (Near - From.View.z) / (To.View.z - From.View.z);
            Screen[Count++] = Vec2(m_Projection.ViewToScreen(From.View + (To.View - From.View) * Share));
        }
    }
    if (Count < 3) {
        return;
    }
    m_Out->AddPolygon(std::span(Screen.data(), Count), Tint);
}

void ShapeDrawer::DrawBox(const FShape& Shape, const glm::mat4& ToWorld, Color Tint) {
    // The lower and the upper side along each axis; corners that share a half of the matrix product share its products.
    const Vec3 Sides[2] = {Shape.Center + -0.5f * Shape.Size, Shape.Center + 0.5f * Shape.Size};
    Vec3 Across[4];
    for (int Index = 0; Index < 4; ++Index) {
        Across[Index] = AcrossTerm(ToWorld, Sides[Index & 1].x, Sides[Index >> 1].y);
    }
    const Vec3 Along[2] = {AlongTerm(ToWorld, Sides[0].z), AlongTerm(ToWorld, Sides[1].z)};
    Vec3 Corners[8];
    Vec2 Screen[8];
    for (int Index = 0; Index < 8; ++Index) {
        Corners[Index] = Across[Index & 3] + Along[Index >> 2];
        if (!Project(Corners[Index], Screen[Index])) {
            return;
        }
    }
    const Vec3 Middle = (Corners[0] + Corners[7]) * 0.5f;
    for (const auto& Ring : BoxFaces) {
        const Vec3 FaceMiddle = (Corners[Ring[0]] + Corners[Ring[2]]) * 0.5f;
        const Vec3 Normal = Normalized(FaceMiddle - Middle);
        const Vec3 Toward = m_Projection.bOrthographic ? m_Forward : FaceMiddle - m_Eye;
        if (glm::dot(Normal, Toward) >= 0) {
            continue;
        }
        m_Out->AddQuad(Screen[Ring[0]], Screen[Ring[1]], Screen[Ring[2]], Screen[Ring[3]], Lit(Tint, Normal));
    }
}

// A stadium between the projected ends of the axis, with the head's cap and face over it.
void ShapeDrawer::DrawCapsule(const FShape& Shape, const glm::mat4& ToWorld, Color Tint) {
    const glm::mat3 Axes(ToWorld);
    const Vec3 Halves[3] = {Axes[0] * Shape.Size.x * 0.5f, Axes[1] * Shape.Size.y * 0.5f,
                            Axes[2] * Shape.Size.z * 0.5f};
    const Vec3 Lengths(glm::length(Halves[0]), glm::length(Halves[1]), glm::length(Halves[2]));
    const int Axis = ArgMax(Lengths);
    const float Radius = std::max(Lengths[(Axis + 1) % 3], Lengths[(Axis + 2) % 3]);
    const Vec3 Center(ToWorld * Vec4(Shape.Center, 1));
    Vec3 Direction = Normalized(Halves[Axis]);
    if (glm::dot(Direction, Up) < 0) {
        Direction = -Direction;
    }
    const float Reach = std::max(Lengths[Axis] - Radius, 0.f);
    const Vec3 Foot = Center - Direction * Reach;
    const Vec3 Head = Center + Direction * Reach;
    Vec2 From;
    Vec2 To;
    if (Radius <= 0 || !Project(Foot, From) || !Project(Head, To)) {
        return;
    }
    DrawShadow(Foot - Direction * Radius, Radius);
    const float FootRadius = Radius * GetPixelsPerUnit(m_Projection.WorldToView(Foot).z);
    const float HeadRadius = Radius * GetPixelsPerUnit(m_Projection.WorldToView(Head).z);
    const Vec2 Span = To - From;
    const float Length = std::sqrt(SqrLength(Span));
    const Vec2 Forth = Length > 1e-3f ? Span / Length : Vec2(0, 1);
    const Vec2 Side(-Forth.y, Forth.x);
    // Half a turn, from one side of the axis over its end to the other.
    const auto& Arc = GetCirclePoints<ArcSegments + 1, [](int Step) {
        return std::numbers::pi_v<float> * (static_cast<float>(Step) / ArcSegments - 0.5f);
    }>();
    std::array<Vec2, 2 * (ArcSegments + 1)> Outline;
    for (std::size_t Step = 0; Step <= ArcSegments; ++Step) {
        const Vec2 Round = Forth * Arc[Step].x + Side * Arc[Step].y;
        Outline[Step] = To + HeadRadius * Round;
        Outline[ArcSegments + 1 + Step] = From - FootRadius * Round;
    }
    m_Out->AddPolygon(Outline, Shaded(Tint, Ambient + Diffuse * 0.4f));
    m_Out->AddEllipse(To, Vec2(HeadRadius * 0.86f), Lit(Tint, Up));
    if (!IsNearlyZero(Shape.Front)) {
        DrawFace(Normalized(Axes * Shape.Front), Head, Radius);
    }
}

void ShapeDrawer::DrawFace(const Vec3& Front, const Vec3& Head, float Radius) {
    const Vec3 Side = Normalized(glm::cross(Front, Up));
    for (const float Offset : {-0.38f, 0.38f}) {
        const Vec3 Eye = Head + (Front * 0.62f + Side * Offset + Up * 0.55f) * Radius;
        Vec2 Screen;
        if (Project(Eye, Screen)) {
            const float Pixels = Radius * GetPixelsPerUnit(m_Projection.WorldToView(Eye).z);
            m_Out->AddEllipse(Screen, Vec2(Pixels * 0.24f), Palette::Eye);
            m_Out->AddEllipse(Screen + Vec2(Pixels * 0.04f), Vec2(Pixels * 0.12f), Palette::Pupil);
        }
    }
}

void ShapeDrawer::DrawSphere(const FShape& Shape, const glm::mat4& ToWorld, Color Tint) {
    const float Radius = glm::length(glm::mat3(ToWorld) * Vec3(Shape.Size.x * 0.5f, 0, 0));
    const Vec3 Center(ToWorld * Vec4(Shape.Center, 1));
    Vec2 Screen;
    if (Radius <= 0 || !Project(Center, Screen)) {
        return;
    }
    DrawShadow(Center - Up * Radius, Radius);
    const float Pixels = Radius * GetPixelsPerUnit(m_Projection.WorldToView(Center).z);
    m_Out->AddEllipse(Screen, Vec2(Pixels), Shaded(Tint, Ambient + Diffuse * 0.5f));
    m_Out->AddEllipse(Screen + Vec2(-0.25f, 0.25f) * Pixels, Vec2(Pixels * 0.55f), Lit(Tint, Up));
    m_Out->AddEllipse(Screen + Vec2(-0.35f, 0.35f) * Pixels, Vec2(Pixels * 0.18f), Mixed(Tint, White, 0.7f));
}

void ShapeDrawer::DrawShadow(const Vec3& Ground, float Radius) {
    const auto& Round =
        GetCirclePoints<ShadowSegments, [](int Step) { return TwoPi * static_cast<float>(Step) / ShadowSegments; }>();
    std::array<Vec2, ShadowSegments> Outline;
    for (std::size_t Step = 0; Step < ShadowSegments; ++Step) {
        if (!Project(Ground + Vec3(Round[Step], 0) * Radius * 1.1f, Outline[Step])) {
            return;
        }
    }
    m_Out->AddPolygon(Outline, Palette::GroundShadow);
}

// Specks fly out from the effect's place in a fan and fall back, fading; looping effects keep them staggered.
void ShapeDrawer::DrawParticles(const ParticleSystem& Effect) {
    const Transform& Place = Effect.GetTransform();
    const float Duration = std::max(Effect.Duration, 0.01f);
    const float Played = Effect.GetPlaybackTime() / Duration;
    const float Scale = std::max(Place.GetScale().x, 0.f);
    const int Count = std::max(Effect.MaxParticles, 0);
    for (int Index = 0; Index < Count; ++Index) {
        const float Spread = static_cast<float>(Index) / static_cast<float>(Count);
        float Age = Effect.bLoop ? Played + Spread : Played;
        Age = Effect.bLoop ? Age - std::floor(Age) : std::min(Age, 1.f);
        const float Angle = TwoPi * (Spread + 0.3f * Scatter(Index, 1));
        const float Reach = Effect.StartSpeed * Duration * Age * (0.5f + 0.5f * Scatter(Index, 2)) * Scale;
        const float Rise = std::sin(std::numbers::pi_v<float> * Age) * Effect.StartSpeed * 0.3f * Scale;
        const Vec3 Where = Place.GetPosition() + Vec3(std::cos(Angle), std::sin(Angle), 0) * Reach + Up * Rise;
        Vec2 Screen;
        if (!Project(Where, Screen)) {
            continue;
        }
        const float Half =
            0.5f * Effect.StartSize * Scale * (1 - 0.5f * Age) * GetPixelsPerUnit(m_Projection.WorldToView(Where).z);
        const Color Tint = Effect.StartColor.WithAlpha(Effect.StartColor.A * (1 - Age));
        m_Out->AddRect({Screen - Half, Screen + Half}, Tint);
    }
}

}  // namespace Engine
