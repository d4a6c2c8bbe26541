/*
 * Builds small scenes of boxes, floors, bodies, particles and labels, draws them and reads the
 * vertices back. The harness supplies objects and time, the reader the list, and the camera looks
 * straight down until a test tilts it. Height runs towards negative z, so a box of height 2 on the
 * ground has its top at z = -2. Lighting changes a shape's brightness, so shapes are told apart by
 * hue, and by exact colour where no light applies. A lower vertex index means drawn earlier, hence
 * underneath. Many tests draw several frames with the same drawer, because what it remembers
 * between them must follow the scene.
 */
#include "engine/draw/WorldDrawer.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/draw/Palette.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"
#include "tests/engine/draw/DrawFixture.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace Engine {
namespace {

constexpr Color Red{1, 0, 0, 1};
constexpr NameId MainColor = ShapeMaterial::MainColor;

struct WorldDrawerTest : testing::Test, Harness, DrawReader {
    Camera& Eye = AddCamera();

    // Straight above the origin, looking down at the x/y plane.
    static Camera& AddCamera() {
        Object& Holder = Object::Create("Camera");
        // Drawing is given no camera, so the tag has to mark this one as the main one.
        Holder.SetTag(Camera::MainTag);
        Holder.GetTransform().SetPosition({0, 0, -20});
        return Holder.AddComponent<Camera>();
    }

    // A box standing on the ground, of a unit footprint and that height.
    static MeshRenderer& AddBox(Vec3 Position, Color Tint, float Height = 1) {
        Object& Holder = Object::Create("Box");
        Holder.GetTransform().SetPosition(Position);
        // Each box gets a material of its own, so setting the colour here does not repaint the
        // others.
        auto& Shown = Holder.AddComponent<MeshRenderer>(Material::Create("Paint"));
        Shown.GetSharedMaterial()->SetColor(MainColor, Tint);
        // The centre lies half the height above the ground: for a height of 6 it is at z = -3, and
        // the box reaches from 0 to -6.
        Shown.Shape = {.Kind = EShapeKind::Box, .Center = {0, 0, -Height / 2}, .Size = {1, 1, Height}};
        return Shown;
    }

    // From behind and above, as the combat camera looks.
    void Tilt() {
        Eye.GetTransform().SetPosition({0, -15, -45});
        // The direction is the negated position, so the camera looks exactly at the origin.
        Eye.GetTransform().SetRotation(LookRotation({0, 15, 45}, {0, 1, 0}));
    }

    // The vertices drawn in a shade of Tint: its hue at any brightness, its alpha.
    std::vector<int> ShadesOf(Color Tint) const {
        std::vector<int> Found;
        for (int Index = 0; Index < static_cast<int>(List.Vertices.size()); ++Index) {
            const Color& Drawn = List.Vertices[Index].Tint;
            // The ratio of the channel sums is the brightness, and each channel must then match at
            // that brightness. For red, a drawn (0.6, 0, 0) gives 0.6 and matches, while (0.6,
            // 0.2, 0) gives 0.8 and fails. Tint must not be black, which would divide by zero, and
            // white matches any grey.
            const float Light = (Drawn.R + Drawn.G + Drawn.B) / (Tint.R + Tint.G + Tint.B);
            if (Light > 0 && std::abs(Drawn.R - Tint.R * Light) < 1e-4f && std::abs(Drawn.G - Tint.G * Light) < 1e-4f &&
                std::abs(Drawn.B - Tint.B * Light) < 1e-4f && Drawn.A == Tint.A) {
                Found.push_back(Index);
            }
        }
        return Found;
    }

    // The box around what is drawn in a shade of Tint, or none.
    std::optional<FRect> ShadedBounds(Color Tint) const {
        // Does for a hue what BoundsOf does for an exact colour, so it also finds lit shapes.
        std::optional<FRect> Bounds;
        for (const int Index : ShadesOf(Tint)) {
            const Vec2 Point = List.Vertices[Index].Position;
            Bounds = Bounds ? FRect{glm::min(Bounds->Min, Point), glm::max(Bounds->Max, Point)} : FRect{Point, Point};
        }
        return Bounds;
    }
};

TEST_F(WorldDrawerTest, SeenFromAboveABoxShowsItsTopWhereTheCameraProjectsIt) {
    AddBox({0, 0, 0}, Red, 2);
    DrawFrame();
    // Four vertices are one face: from straight above, the sides of a box at the origin face away
    // from the camera.
    ASSERT_EQ(List.Vertices.size(), 4U);
    for (const FDrawVertex& Corner : List.Vertices) {
        // The corners may come in any order, so each is held against the nearest of the four
        // expected ones.
        float Nearest = 1e9f;
        for (const Vec2 Side : {Vec2(-0.5f, -0.5f), Vec2(0.5f, -0.5f), Vec2(0.5f, 0.5f), Vec2(-0.5f, 0.5f)}) {
            const Vec2 Expected(Eye.WorldToScreenPoint({Side, -2}));
            Nearest = std::min(Nearest, glm::distance(Corner.Position, Expected));
        }
        EXPECT_LT(Nearest, 1e-2f);
    }
    EXPECT_GT(List.Vertices[0].Tint.R, 0.9f);
}

TEST_F(WorldDrawerTest, ATiltedCameraSeesTheFrontAndTheTopLitApart) {
    Tilt();
    AddBox({0, 0, 0}, Red);
    DrawFrame();
    const std::vector<int> Drawn = ShadesOf(Red);
    // The loop below reads the whole list as faces of this box, so nothing else may be in it.
    ASSERT_EQ(Drawn.size(), List.Vertices.size());
    std::vector<float> Lights;
    for (int Face = 0; Face < static_cast<int>(Drawn.size()) / 4; ++Face) {
        // Each face has four vertices and one brightness, so its first vertex speaks for it: 0 for
        // the first face, 4 for the second.
        Lights.push_back(List.Vertices[Face * 4].Tint.R);
    }
    ASSERT_GE(Lights.size(), 2U);
    EXPECT_NE(Lights[0], Lights[1]);
}

TEST_F(WorldDrawerTest, TheNearerShapeIsDrawnOverTheFarther) {
    Tilt();
    constexpr Color Blue{0, 0, 1, 1};
    AddBox({0, -1, 0}, Red);
    // At height 6 its centre, (0, 3, -3), is nearer to the camera than the red box's, (0, -1,
    // -0.5): about 45.7 against 46.7. Ordering by centres would therefore draw it last, although
    // it stands farther back on the ground.
    AddBox({0, 3, 0}, Blue, 6);
    DrawFrame();
    ASSERT_FALSE(ShadesOf(Red).empty());
    ASSERT_FALSE(ShadesOf(Blue).empty());
    // The last blue vertex comes before the first red one, so the two boxes do not interleave
    // either.
    EXPECT_LT(ShadesOf(Blue).back(), ShadesOf(Red).front());
}

TEST_F(WorldDrawerTest, TheStoreysOfAnAnchoredStackAreDrawnFromTheBottomUp) {
    Tilt();
    constexpr Color Blue{0, 0, 1, 1};
    Object& Prop = Object::Create("Prop");
    // The upper storey leans away from the camera, which alone would draw it first.
    MeshRenderer& Lower = AddBox({0, 0, 0}, Red, 2);
    MeshRenderer& Upper = AddBox({0, 1.5f, -2}, Blue, 2);
    for (MeshRenderer* Storey : {&Lower, &Upper}) {
        Storey->GetObject().GetTransform().SetParent(&Prop.GetTransform());
        // With one anchor for both, the storeys count as standing in the same place, and their
        // height has to settle the order.
        Storey->SortingAnchor = &Prop.GetTransform();
    }
    DrawFrame();
    ASSERT_FALSE(ShadesOf(Red).empty());
    ASSERT_FALSE(ShadesOf(Blue).empty());
    EXPECT_LT(ShadesOf(Red).back(), ShadesOf(Blue).front());
}

TEST_F(WorldDrawerTest, WhatTheCameraCannotSeeIsLeftOut) {
    // Four reasons to be left out follow: far to the side, behind the camera, which looks from z =
    // -20 towards the ground, a disabled renderer and an inactive object. A single one drawn by
    // mistake fills the list.
    AddBox({500, 0, 0}, Red);
    AddBox({0, 0, -30}, Red);
    MeshRenderer& Off = AddBox({0, 0, 0}, Red);
    Off.bEnabled = false;
    AddBox({1, 0, 0}, Red).GetObject().SetActive(false);
    DrawFrame();
    EXPECT_TRUE(List.Vertices.empty());
}

TEST_F(WorldDrawerTest, ShapesThatComeAndGoShowFromTheNextFrame) {
    // An empty frame first, so the drawer has already seen the scene without the box.
    DrawFrame();
    MeshRenderer& Box = AddBox({0, 0, 0}, Red);
    DrawFrame();
    EXPECT_FALSE(ShadesOf(Red).empty());

    Object::Destroy(&Box.GetObject());
    Step();
    DrawFrame();
    EXPECT_TRUE(List.Vertices.empty());

    Object& Later = Object::Create("Later");
    // This frame passes the object while it has no renderer yet, the case that may take a while to
    // be noticed.
    DrawFrame();
    auto& Shown = Later.AddComponent<MeshRenderer>(Material::Create("Paint"));
    Shown.GetSharedMaterial()->SetColor(MainColor, Red);
    Shown.Shape = {.Kind = EShapeKind::Box};
    // A component added to an object that was drawn already shows within a second.
    for (int Frame = 0; Frame < 60; ++Frame) {
        Step();
        DrawFrame();
    }
    EXPECT_FALSE(ShadesOf(Red).empty());
}

TEST_F(WorldDrawerTest, AShapeIsDrawnWhereverItsOwnOrAParentsMoveTakesIt) {
    Object& Holder = Object::Create("Holder");
    Object& Other = Object::Create("Other");
    Transform& Box = AddBox({0, 0, 0}, Red).GetObject().GetTransform();
    Box.SetParent(&Holder.GetTransform());
    // One change to the scene. The steps build on each other, so moving or dropping one alters the
    // places expected after it.
    struct FStep {
        const char* Move;
        std::function<void()> Apply;
        // Where the top of the box stands now; none when it is out of view.
        std::optional<Vec3> Top;
    };
    const std::vector<FStep> Steps{
        {"none", [] {}, Vec3(0, 0, -1)},
        {"out of view",
         [&] {
             // Far out of view, so the next step also shows that a shape once left out is taken up
             // again.
             Box.SetPosition({500, 0, 0});
         },
         std::nullopt},
        {"back",
         [&] {
             Box.SetLocalPosition({2, 1, 0});
         },
         Vec3(2, 1, -1)},
        {"its parent",
         [&] {
             // The box itself is not touched from here on: its local (2, 1, 0) under a parent at
             // (-5, 0, 0) comes to (-3, 1, 0).
             Holder.GetTransform().SetPosition({-5, 0, 0});
         },
         Vec3(-3, 1, -1)},
        {"its parent's turn",
         [&] {
             // The quarter turn takes the local (2, 1) to (-1, 2), and the parent's x of -5 makes
             // it (-6, 2).
             Holder.GetTransform().SetLocalEulerAngles({0, 0, 90});
         },
         Vec3(-6, 2, -1)},
        {"to another parent", [&] { Box.SetParent(&Other.GetTransform(), EKeep::Local); }, Vec3(2, 1, -1)},
        {"the other parent out of view",
         [&] {
             // The box kept its local (2, 1, 0) under this parent, so it now stands at y = -299.
             Other.GetTransform().SetPosition({0, -300, 0});
         },
         std::nullopt},
    };
    for (const FStep& Step : Steps) {
        SCOPED_TRACE(Step.Move);
        Step.Apply();
        DrawFrame();
        const std::optional<FRect> Drawn = ShadedBounds(Red);
        ASSERT_EQ(Drawn.has_value(), Step.Top.has_value());
        if (Step.Top) {
            // A turned box has its corners elsewhere, so the test asks only that the middle of its
            // top falls within what was drawn.
            const Vec2 Expected(Eye.WorldToScreenPoint(*Step.Top));
            EXPECT_TRUE(Drawn->Min.x <= Expected.x && Expected.x <= Drawn->Max.x && Drawn->Min.y <= Expected.y &&
                        Expected.y <= Drawn->Max.y);
        }
    }
}

TEST_F(WorldDrawerTest, AShapeThatTurnsAndThenMovesIsDrawnWhereItMovedTo) {
    Transform& Box = AddBox({0, 0, 0}, Red).GetObject().GetTransform();
    DrawFrame();
    // The turn gets a frame of its own before the move, so anything the drawer kept for the turned
    // box at its old place has to be renewed.
    Box.SetLocalEulerAngles({0, 0, 45});
    DrawFrame();
    Box.SetPosition({4, 0, 0});
    DrawFrame();
    const std::optional<FRect> Drawn = ShadedBounds(Red);
    ASSERT_TRUE(Drawn);
    const Vec2 Top(Eye.WorldToScreenPoint({4, 0, -1}));
    EXPECT_TRUE(Drawn->Min.x <= Top.x && Top.x <= Drawn->Max.x && Drawn->Min.y <= Top.y && Top.y <= Drawn->Max.y);
}

TEST_F(WorldDrawerTest, AShapeThatGrowsIntoViewWhereItStandsShowsWithinASecond) {
    // These stand far to the side and only add numbers: a drawer that rechecks a share of the
    // shapes in each frame must manage more than five a frame to get through all 301 in the 60
    // below.
    for (int Index = 0; Index < 300; ++Index) {
        AddBox({-100, static_cast<float>(Index), 0}, White);
    }
    MeshRenderer& Box = AddBox({30, 0, 0}, Red);
    DrawFrame();
    ASSERT_TRUE(ShadesOf(Red).empty());
    // Only the shape changes and the transform stays as it is, so no movement announces it. The
    // box now reaches from x = 0 to 60 and so comes under the camera.
    Box.Shape.Size = {60, 1, 1};
    for (int Frame = 0; Frame < 60; ++Frame) {
        DrawFrame();
    }
    EXPECT_FALSE(ShadesOf(Red).empty());
}

// Shapes that have stood still since they were first drawn are culled a patch of the ground at a time, those that
// have moved far one by one: either way the same ones show, as the camera and the shapes move.
TEST_F(WorldDrawerTest, ShapesCulledByTheirPatchOfGroundShowAsThoseCulledOneByOne) {
    // Two boxes of the same size in the same place: one has stood there since its first frame, the
    // other was moved in from afar.
    struct FTwin {
        Color Tint;
        Transform* Grouped;
        Transform* Loose;
    };
    std::vector<FTwin> Twins;
    constexpr int Count = 40;
    for (int Index = 0; Index < Count; ++Index) {
        // Eight columns and five rows, ten apart: index 13 is column 5 of row 1, at (15, -10).
        const Vec3 Place(-35.f + 10.f * static_cast<float>(Index % 8), -20.f + 10.f * static_cast<float>(Index / 8), 0);
        // Runs from 1/41 to 40/41, which gives each pair a hue of its own; the red and blue
        // channels tell the two twins apart.
        const float Green = static_cast<float>(Index + 1) / (Count + 1);
        const float Height = static_cast<float>(1 + Index % 3);
        Twins.push_back({Color{1, Green, 0, 1}, &AddBox(Place, {1, Green, 0, 1}, Height).GetObject().GetTransform(),
                         &AddBox(Place - Vec3(3000, 0, 0), {0, Green, 1, 1}, Height).GetObject().GetTransform()});
    }
    // Has to come between creating and moving: the loose twins are first drawn 3000 away, so
    // bringing them back is a far move.
    DrawFrame();
    for (const FTwin& Twin : Twins) {
        Twin.Loose->SetPosition(Twin.Grouped->GetPosition());
    }
    const auto MoveBoth = [&](int Index, Vec3 By) {
        // Both twins move by the same amount, so they still share a place and must still be seen
        // or missed together.
        for (Transform* Each : {Twins[Index].Grouped, Twins[Index].Loose}) {
            Each->SetPosition(Each->GetPosition() + By);
        }
    };
    Transform& Lens = Eye.GetTransform();
    struct FStep {
        const char* Change;
        std::function<void()> Apply;
    };
    const std::vector<FStep> Steps{
        {"none", [] {}},
        {"tilted", [&] { Tilt(); }},
        {"to a corner",
         [&] {
             Lens.SetPositionAndRotation({28, 13, -18}, NoRotation);
         }},
        {"shapes within their patch",
         [&] {
             // Shape 31 goes from (35, 10) to (36.5, 10.5) and shape 38 from (25, 20) to (24.5,
             // 21).
             MoveBoth(31, {1.5f, 0.5f, 0}), MoveBoth(38, {-0.5f, 1, 0});
         }},
        {"shapes out of their patch",
         [&] {
             // Shape 30 goes from (25, 10) to (1, 4) and shape 23 from (35, 0) to (39, 9).
             MoveBoth(30, {-24, -6, 0}), MoveBoth(23, {4, 9, 0});
         }},
        {"orthographic",
         [&] {
             Eye.bOrthographic = true;
             Eye.OrthographicSize = 7;
             Lens.SetPosition({-17, -9, -30});
         }},
        {"wide and near", [&] {
             // The camera keeps its settings from step to step, so the projection has to be
             // switched back first.
             Eye.bOrthographic = false;
             Eye.SetFieldOfView(150);
             Lens.SetPositionAndRotation({9, -4, -3}, LookRotation({1, 1, 0.4f}, {0, 0, -1}));
         }}};
    for (const FStep& Step : Steps) {
        SCOPED_TRACE(Step.Change);
        Step.Apply();
        DrawFrame();
        int Shown = 0;
        for (const FTwin& Twin : Twins) {
            const std::size_t Drawn = ShadesOf(Twin.Tint).size();
            // The loose twin has the same green with red and blue swapped. Comparing vertex counts
            // also catches a twin that shows fewer faces.
            EXPECT_EQ(Drawn, ShadesOf({0, Twin.Tint.G, 1, 1}).size()) << Twin.Tint.G;
            Shown += Drawn > 0;
        }
        // Some pairs must show and some must not; with all or none in view the counts would agree
        // without any culling being tested.
        EXPECT_GT(Shown, 0);
        EXPECT_LT(Shown, Count);
    }
}

TEST_F(WorldDrawerTest, ShapesMoveSafelyOnceADrawerThatWatchedThemIsGone) {
    Transform& Box = AddBox({0, 0, 0}, Red).GetObject().GetTransform();
    {
        // A second drawer that lives only in this block and draws the box once, so the box
        // outlives something that has been following it.
        SceneDrawer Gone;
        FDrawList Drawn;
        Gone.Draw(Drawn);
        ASSERT_FALSE(Drawn.Vertices.empty());
    }
    // The move must no longer reach the drawer that is gone, while the fixture's own, which draws
    // here for the first time, still finds the box.
    Box.SetPosition({1, 0, 0});
    DrawFrame();
    EXPECT_FALSE(ShadesOf(Red).empty());
}

TEST_F(WorldDrawerTest, ASeeThroughMaterialIsTranslucentAndABlankOneTakesThePalette) {
    AddBox({0, 0, 0}, Red.WithAlpha(0.3f));
    MeshRenderer& Blank = AddBox({4, 0, 0}, Red);
    // Takes the place of the red material and has no colour set, so the palette's has to step in.
    Blank.SetMaterial(Material::Create("Blank"));
    DrawFrame();
    EXPECT_FALSE(ShadesOf(Red.WithAlpha(0.3f)).empty());
    EXPECT_FALSE(ShadesOf(Palette::Surface).empty());
    // The two groups make up the whole list, so nothing is left in the opaque red of the replaced
    // material.
    EXPECT_EQ(ShadesOf(Red.WithAlpha(0.3f)).size() + ShadesOf(Palette::Surface).size(), List.Vertices.size());
}

TEST_F(WorldDrawerTest, AFloorIsChequeredByItsTiling) {
    Object& Holder = Object::Create("Floor");
    // The tiles spread over x and z, so a quarter turn lays them into the ground plane.
    Holder.GetTransform().SetLocalEulerAngles({-90, 0, 0});
    auto& Floor = Holder.AddComponent<MeshRenderer>(Material::Create("Floor"));
    Floor.Shape = {.Kind = EShapeKind::Tiles, .Size = {10, 0, 10}};
    Floor.GetSharedMaterial()->SetVector(ShapeMaterial::Tiling, {2, 3, 0, 0});
    Floor.GetSharedMaterial()->SetColor(ShapeMaterial::FirstTile, Red);
    Floor.GetSharedMaterial()->SetColor(ShapeMaterial::SecondTile, White);
    AddBox({0, 0, 0}, Red.WithAlpha(0.5f));
    DrawFrame();
    // A tiling of 2 by 3 gives six tiles, three of each colour with four vertices each, so 12.
    EXPECT_EQ(VerticesOf(Red).size(), 3U * 4);
    EXPECT_EQ(VerticesOf(White).size(), 3U * 4);
    // The floor has to be finished before the translucent box, or the box would not show it
    // through.
    EXPECT_LT(VerticesOf(White).back(), ShadesOf(Red.WithAlpha(0.5f)).front());

    struct FCase {
        // Tilings that make no sensible grid: zero and a value that is not a number must still
        // give a floor, and a huge one must stay within 256 tiles.
        Vec4 Tiling;
        std::size_t Tiles;
    };
    for (const FCase& Case :
         {FCase{{0, 0, 0, 0}, 1}, FCase{{std::nanf(""), 2, 0, 0}, 2}, FCase{{1e9f, 1, 0, 0}, 256}}) {
        SCOPED_TRACE(Case.Tiles);
        Floor.GetSharedMaterial()->SetVector(ShapeMaterial::Tiling, Case.Tiling);
        DrawFrame();
        // Allows eight vertices a tile, twice those of a plain one, so the huge tiling may come to
        // 2048 at most.
        EXPECT_LE(VerticesOf(Red).size() + VerticesOf(White).size(), Case.Tiles * 8);
        EXPECT_GE(VerticesOf(Red).size() + VerticesOf(White).size(), 3U);
    }
}

TEST_F(WorldDrawerTest, AnUprightBodyShowsItsFaceAndShadow) {
    Object& Holder = Object::Create("Hero");
    auto& Body = Holder.AddComponent<SkinnedMeshRenderer>(Material::Create("Skin"));
    Body.GetSharedMaterial()->SetColor(MainColor, Red);
    // The centre at half the height stands the body on the ground, from z = 0 to -1.5.
    Body.Shape = {.Kind = EShapeKind::Capsule, .Center = {0, 0, -0.75f}, .Size = {0.8f, 0.8f, 1.5f}};
    DrawFrame();
    EXPECT_TRUE(BoundsOf(Palette::GroundShadow));
    EXPECT_FALSE(ShadesOf(Red).empty());
    // No front has been given yet, so there is no side to put a face on.
    EXPECT_FALSE(BoundsOf(Palette::Eye));
    const std::size_t Faceless = List.Vertices.size();

    // Changed between two frames of the same drawer, so the face has to appear on a body already
    // drawn.
    Body.Shape.Front = {0, 1, 0};
    DrawFrame();
    ASSERT_TRUE(BoundsOf(Palette::Eye));
    EXPECT_GT(List.Vertices.size(), Faceless);
    // Turned towards +y, the eyes lie above the middle of the body on screen.
    EXPECT_GT(BoundsOf(Palette::Eye)->Min.y, Eye.WorldToScreenPoint(Vec3(0)).y);
}

TEST_F(WorldDrawerTest, ParticlesShowWhileTheyPlay) {
    Object& Holder = Object::Create("Sparks");
    auto& Effect = Holder.AddComponent<ParticleSystem>();
    Effect.StartColor = Red;
    Effect.MaxParticles = 5;
    DrawFrame();
    // Five particles of four vertices each, already in the first frame without any time having
    // passed.
    EXPECT_EQ(List.Vertices.size(), 5U * 4);
    Advance(1.5);
    DrawFrame();
    EXPECT_TRUE(List.Vertices.empty());
}

TEST_F(WorldDrawerTest, ALabelOutsideACanvasStaysUprightOverItsPlace) {
    Tilt();
    Object& Holder = Object::Create("Holder");
    // The label must not follow this turn: its text would run up the screen, taller than wide.
    Holder.GetTransform().SetLocalEulerAngles({0, 0, 90});
    Object& Plate = Object::Create("Plate", &Holder.GetTransform());
    RectTransform::Of(Plate).SetSizeDelta({300, 60});
    // Brings the 300 by 60 down to 3 by 0.6 in the world, still five times as wide as high; the
    // check below asks for more than four.
    Plate.GetTransform().SetLocalScale(Vec3(0.01f));
    // Set in world space after the parent has turned, so the label stands exactly here whatever
    // the turn does to its local position.
    Plate.GetTransform().SetPosition({2, 1, -1});
    Plate.AddComponent<Text>().SetText("Falcon98");
    DrawFrame();
    const FDrawText* Label = FindText("Falcon98");
    ASSERT_TRUE(Label);
    EXPECT_GT(Label->Rect.GetSize().x, 4 * Label->Rect.GetSize().y);
    const Vec2 Anchor(Eye.WorldToScreenPoint({2, 1, -1}));
    EXPECT_NEAR(Label->Rect.GetCenter().x, Anchor.x, 1e-2f);
    EXPECT_NEAR(Label->Rect.GetCenter().y, Anchor.y, 1e-2f);
}

}  // namespace
}  // namespace Engine
