/*
 * Builds the levels a match is played in: two cities laid out from block plans, and an arena whose
 * props are left to a generator. Both start from the same environment with its navigation graph,
 * walls and spawn points, then add a floor and their own content. The level's area and the street
 * plan share one center, and block and spawn positions are all worked out from the plan's lower
 * left corner.
 */
#include "content/arenas/Arenas.h"

#include "content/arenas/CityBlocks.h"
#include "content/props/Props.h"
#include "engine/nav/NavGraph.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Layers.h"
#include "engine/render/Renderer.h"
#include "match/GameLayers.h"
#include "match/arena/ArenaGenerator.h"
#include "match/arena/Environment.h"

using namespace Engine;

namespace Gorvane::Content {
namespace {

constexpr Vec2 AreaSize = Environment::AreaMax - Environment::AreaMin;
constexpr Vec2 AreaCenter = Environment::AreaMin + AreaSize * 0.5f;
constexpr float WallThickness = 4;
constexpr float NavCellSize = 1;
constexpr Vec2 RebuildMargin{200, 200};

constexpr Color WallColor{0.3f, 0.32f, 0.4f, 1};
constexpr float WallHeight = 1.5f;
// The streets' floor shows the blocks in two tones of pavement.
constexpr Color PavementColors[2] = {{0.62f, 0.63f, 0.6f, 1}, {0.54f, 0.56f, 0.55f, 1}};

constexpr int BlockColumns = 6;
constexpr int BlockRows = 4;
constexpr Vec2 BlocksSize = Vec2(BlockColumns, BlockRows) * CityBlockSize;

// In the Arena level spawn points lie this far beside the crossings, between two columns of the generated grid.
constexpr Vec2 GridSpawnShift{2.5f, 0};

using enum EBlock;
using FCityPlan = EBlock[BlockRows][BlockColumns];

// Row 0 is the lowest row of the level, so a plan reads upside down: its first line lies at the
// bottom.
constexpr FCityPlan SuburbPlan = {
    {Homes, Park, Homes, Homes, Depot, Offices},
    {Park, Homes, Market, Park, Homes, Depot},
    {Homes, Market, Park, Market, Park, Homes},
    {Offices, Depot, Homes, Homes, Park, Homes},
};
constexpr FCityPlan DowntownPlan = {
    {Offices, Depot, Offices, Homes, Market, Offices},
    {Homes, Market, Park, Depot, Park, Offices},
    {Offices, Park, Depot, Market, Market, Homes},
    {Depot, Offices, Homes, Offices, Park, Offices},
};

Transform& AddChild(const char* Name, Transform& Parent, Vec2 Position = Vec2(0)) {
    Transform& Child = Object::Create(Name, &Parent).GetTransform();
    Child.SetLocalPosition({Position, 0});
    return Child;
}

// In blocks from the lower left corner of the street plan.
Vec2 PlanPoint(float Column, float Row) {
    // With 6 by 4 blocks, column 3 and row 2 give the area's center. Whole numbers are street
    // crossings and halves are the middles of blocks: 0.5 and 0.5 is the middle of the lower left
    // one.
    return AreaCenter - BlocksSize * 0.5f + Vec2(Column, Row) * CityBlockSize;
}

// Only the props' layer stops a hero's steps, so the walls lie on it; having no Breakable, they never break.
void AddWalls(Transform& Root) {
    Transform& Walls = AddChild("Walls", Root, AreaCenter);
    // Longer than the area by a wall's thickness at each end, so that the walls overlap at the
    // corners and leave no gap.
    const Vec2 Outer = AreaSize + 2 * WallThickness;
    for (const Vec2 Side : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
        // Half of the area plus half of the thickness: the wall's inner face lies exactly on the
        // area's edge, and the playable area loses nothing.
        Transform& Wall = AddChild("Wall", Walls, Side * (AreaSize + WallThickness) * 0.5f);
        Wall.SetLocalScale(Side.x != 0 ? Vec3(WallThickness, Outer.y, 1) : Vec3(Outer.x, WallThickness, 1));
        Wall.GetObject().SetLayer(Layers::NameToLayer(GameLayers::Breakable));
        Wall.GetObject().AddComponent<BoxCollider2D>();
        auto& Shown = Wall.GetObject().AddComponent<MeshRenderer>(Material::Create("M_Wall"));
        Shown.GetSharedMaterial()->SetColor(ShapeMaterial::MainColor, WallColor);
        // The shape is one unit wide and gets its length from the object's scale. Its height is
        // not scaled, as the scale's z is 1; centered at -0.75, it reaches from the ground at z 0
        // to -1.5.
        Shown.Shape = {.Kind = EShapeKind::Box, .Center = {0, 0, -WallHeight / 2}, .Size = {1, 1, WallHeight}};
    }
}

// One for each inner crossing: the three in the very middle are the player's, the twelve around them the bots'.
void AddSpawnPoints(Environment& Level, Vec2 Shift) {
    // Both parents stay at the level's origin, since PlanPoint already counts from the area's
    // center. Placing them there, as the walls' parent is, would add the center twice.
    Level.SpawnPointsParent = &AddChild("SpawnPoints", Level.GetTransform());
    Level.PlayerSpawnPointsParent = &AddChild("PlayerSpawnPoints", Level.GetTransform());
    for (int Row = 1; Row < BlockRows; ++Row) {
        for (int Column = 1; Column < BlockColumns; ++Column) {
            // Rows run from 1 to 3 and columns from 1 to 5. Row 2 with columns 2, 3 and 4 is the
            // player's; columns 1 and 5 of that row still go to the bots.
            const bool bPlayers = Row == BlockRows / 2 && Column > 1 && Column < BlockColumns - 1;
            Transform& Parent = bPlayers ? *Level.PlayerSpawnPointsParent : *Level.SpawnPointsParent;
            AddChild("SpawnPoint", Parent, PlanPoint(Column, Row) + Shift);
        }
    }
}

// The floor's model lies in its own x/z plane and is 10 units wide.
Renderer& AddFloor(Transform& Root, const char* MaterialName) {
    Transform& Floor = AddChild("Floor", Root, AreaCenter);
    Floor.SetLocalEulerAngles({-90, 0, 0});
    // The turn lays the model's z axis along the level's y, so the area's y goes into the z scale.
    // An area 100 units wide would need a scale of 10.
    Floor.SetLocalScale({AreaSize.x / 10, 1, AreaSize.y / 10});
    auto& Shown = Floor.GetObject().AddComponent<MeshRenderer>(Material::Create(MaterialName));
    Shown.Shape = {.Kind = EShapeKind::Tiles, .Size = {10, 0, 10}};
    return Shown;
}

// Props do not block the navigation graph: bots walk into them to break them.
Environment& BuildEnvironment(Vec2 SpawnShift) {
    Object& Root = Object::Create("Environment");
    auto& Level = Root.AddComponent<Environment>();
    Level.BreakablesParent = &AddChild("Breakables", Root.GetTransform(), AreaCenter);
    Level.CameraViewOffset = RebuildMargin;
    Root.AddComponent<NavGraph>(NavGrid(Environment::AreaMin, Environment::AreaMax, NavCellSize));
    AddWalls(Root.GetTransform());
    AddSpawnPoints(Level, SpawnShift);
    return Level;
}

}  // namespace

// The new level is owned by its object, so the caller gets a reference and must not delete it.
Environment& BuildCity(ECity City) {
    Environment& Level = BuildEnvironment(Vec2(0));
    const MaterialPtr& Streets = AddFloor(Level.GetTransform(), "M_Streets").GetSharedMaterial();
    // One tile for each block's width, so that the two tones change at the pace of the blocks.
    Streets->SetVector(ShapeMaterial::Tiling, {AreaSize / CityBlockSize, 0, 0});
    Streets->SetColor(ShapeMaterial::FirstTile, PavementColors[0]);
    Streets->SetColor(ShapeMaterial::SecondTile, PavementColors[1]);
    // Any city other than Suburb gets the Downtown plan, so a new one needs its own case here.
    const FCityPlan& Plan = City == ECity::Suburb ? SuburbPlan : DowntownPlan;
    for (int Row = 0; Row < BlockRows; ++Row) {
        for (int Column = 0; Column < BlockColumns; ++Column) {
            const Vec2 Center = PlanPoint(Column + 0.5f, Row + 0.5f);
            // The number passed along goes up by 1 per column and 3 per row, so it differs between
            // direct neighbors but repeats: column 3 of row 0 and column 0 of row 1 both get 3.
            BuildCityBlock(Plan[Row][Column], Center, Column + 3 * Row, *Level.BreakablesParent);
            // Each depot brings its own traffic, so a plan's depots set the amount: three in
            // Suburb, four in Downtown.
            if (Plan[Row][Column] == Depot) {
                AddTraffic(Center, *Level.BreakablesParent);
            }
        }
    }
    return Level;
}

// Places no props itself: it hands the generator the size of the street plan, the floor, a crate
// template and the colors.
Environment& BuildArena() {
    Environment& Level = BuildEnvironment(GridSpawnShift);
    auto& Generator = Level.GetObject().AddComponent<ArenaGenerator>();
    Generator.Size = BlocksSize;
    Generator.Plane = &AddFloor(Level.GetTransform(), "M_ArenaFloor").GetTransform();
    Generator.BreakablePrefab = PropTemplate(EProp::Crate);
    Generator.Colors = {{0.36f, 0.72f, 0.42f, 1}, {0.3f, 0.62f, 0.36f, 1},  {0.36f, 0.6f, 0.86f, 1},
                        {0.3f, 0.52f, 0.78f, 1},  {0.92f, 0.76f, 0.46f, 1}, {0.84f, 0.66f, 0.38f, 1}};
    return Level;
}

}  // namespace Gorvane::Content
