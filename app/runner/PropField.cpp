#include "app/runner/PropField.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "match/arena/Breakable.h"
#include "match/arena/LifeTimer.h"

#include <algorithm>
#include <cmath>

namespace Gorvane::App {

using namespace Engine;

namespace {

constexpr float WholeLevel = 1000;
// What it costs to turn to any prop, in seconds.
constexpr float PropOverhead = 0.3f;
constexpr std::uint32_t PropsPerLeaf = 32;
// How many times the median's hit points make a prop big.
constexpr int BigShare = 4;
// A box is passed over only when its best possible rate falls short by more than this share, far more than
// rounding can make up.
constexpr float RoundingMargin = 1.0001f;

// Hit points a second, for the walk and the turn to the prop, then the drain.
inline float Rate(float HP, float WalkSeconds, float DrainSeconds) {
    return HP / (WalkSeconds + DrainSeconds + PropOverhead);
}

}  // namespace

PropField::PropField() {
    Gather();
    // Reading the place arms its watch, so a move from here on loosens the prop.
    for (FProp& Prop : m_Props) {
        Prop.Place->AddObserver(Prop.Watch);
    }
    m_Loose.reserve(m_Props.size());
    BuildBoxes();
}

PropField::~PropField() {
    for (FProp& Prop : m_Props) {
        if (Prop.bWatched && Prop.Whole.IsAlive()) {
            Prop.Place->RemoveObserver(Prop.Watch);
        }
    }
}

// By their colliders: Arena's generated props do not lie under the level's props parent.
void PropField::Gather() {
    for (const Collider2D* Each : Physics2D::OverlapCircle(Vec2(0), WholeLevel)) {
        const Breakable* Prop = Each->GetComponent<Breakable>();
        if (!Prop) {
            continue;
        }
        const Object& Whole = Prop->GetObject();
        const Collider2D& Collider = *Prop->Collider2D;
        const LifeTimer& Life = *Prop->LifeTimer;
        if (&Collider.GetObject() != &Whole || &Life.GetObject() != &Whole) {
            Log::Error("The autopilot cannot weigh a prop whose collider or life timer lies on another object", &Whole);
            continue;
        }
        const auto Index = static_cast<std::uint32_t>(m_Props.size());
        m_Props.push_back({.Whole = Whole.GetLiveness(),
                           .Life = &Life,
                           .Collider = &Collider,
                           .Place = &Prop->GetTransform(),
                           .Watch = FWatch(*this, Index)});
    }
}

// Props that stand at no finite place are loose from the start. The big props have a tree of their own.
void PropField::BuildBoxes() {
    std::vector<FSpot> Spots;
    Spots.reserve(m_Props.size());
    for (std::uint32_t Index = 0; Index < m_Props.size(); ++Index) {
        const FProp& Prop = m_Props[Index];
        const Vec2 Place(Prop.Place->GetPosition());
        if (std::isfinite(Place.x) && std::isfinite(Place.y)) {
            Spots.push_back({Place, static_cast<float>(Prop.Life->InitialHP), Index});
        } else {
            Loosen(Index);
        }
    }
    const auto Big = std::stable_partition(Spots.begin(), Spots.end(),
                                           [Least = BigHP(Spots)](const FSpot& Spot) { return Spot.FullHP < Least; });
    const auto Split = static_cast<std::uint32_t>(Big - Spots.begin());
    if (Split > 0) {
        AddBox(Spots, 0, Split);
    }
    if (Split < Spots.size()) {
        AddBox(Spots, Split, static_cast<std::uint32_t>(Spots.size()));
    }
}

// The few big props pay from far away, so a box that holds one is opened from anywhere. Apart from the rest, they
// leave the boxes of small props to be passed over.
float PropField::BigHP(std::span<const FSpot> Spots) {
    std::vector<float> HitPoints;
    HitPoints.reserve(Spots.size());
    for (const FSpot& Spot : Spots) {
        HitPoints.push_back(Spot.FullHP);
    }
    const auto Middle = HitPoints.begin() + HitPoints.size() / 2;
    std::nth_element(HitPoints.begin(), Middle, HitPoints.end());
    return HitPoints.empty() ? 0 : BigShare * *Middle;
}

// Halves the props at the middle of the longer side, down to leaves of a few quads.
void PropField::AddBox(std::span<FSpot> Spots, std::uint32_t First, std::uint32_t End) {
    const auto This = static_cast<std::uint32_t>(m_Boxes.size());
    FBox& Box = m_Boxes.emplace_back(FBox{Vec2(INFINITY), Vec2(-INFINITY), -INFINITY, 0, 0, 0});
    for (std::uint32_t Slot = First; Slot < End; ++Slot) {
        const FSpot& Spot = Spots[Slot];
        Box.Min = glm::min(Box.Min, Spot.Place);
        Box.Max = glm::max(Box.Max, Spot.Place);
        Box.MostHP = std::max(Box.MostHP, Spot.FullHP);
    }
    if (End - First > PropsPerLeaf) {
        const Vec2 Size = Box.Max - Box.Min;
        const int Axis = Size.y > Size.x ? 1 : 0;
        const std::uint32_t Middle = First + (End - First) / 2;
        std::nth_element(Spots.begin() + First, Spots.begin() + Middle, Spots.begin() + End,
                         [Axis](const FSpot& A, const FSpot& B) { return A.Place[Axis] < B.Place[Axis]; });
        AddBox(Spots, First, Middle);
        AddBox(Spots, Middle, End);
    } else {
        Box.First = static_cast<std::uint32_t>(m_Quads.size());
        AddQuads(Spots.subspan(First, End - First));
        Box.End = static_cast<std::uint32_t>(m_Quads.size());
    }
    m_Boxes[This].Skip = static_cast<std::uint32_t>(m_Boxes.size());
}

void PropField::AddQuads(std::span<const FSpot> Leaf) {
    constexpr FQuad Empty{.X{}, .Y{}, .FullHP = Lanes::F4{} - INFINITY, .Index{}};
    for (std::uint32_t Slot = 0; Slot < Leaf.size(); ++Slot) {
        if (Slot % FQuad::Count == 0) {
            m_Quads.push_back(Empty);
        }
        FQuad& Quad = m_Quads.back();
        const std::uint32_t Lane = Slot % FQuad::Count;
        Quad.X[Lane] = Leaf[Slot].Place.x;
        Quad.Y[Lane] = Leaf[Slot].Place.y;
        Quad.FullHP[Lane] = Leaf[Slot].FullHP;
        Quad.Index[Lane] = Leaf[Slot].Index;
    }
}

void PropField::FWatch::OnTransformChanged() {
    m_Field->Loosen(m_Index);
}

void PropField::Loosen(std::uint32_t Index) {
    FProp& Prop = m_Props[Index];
    if (!Prop.bLoose) {
        Prop.bLoose = true;
        m_Loose.push_back(Index);
    }
}

// A loose prop is weighed where it is whatever it does, so its watch, told on most steps while it moves, is dropped;
// not from the watch's own call, which its transform makes while it walks its observers.
void PropField::UnwatchLoose() {
    for (; m_Unwatched < m_Loose.size(); ++m_Unwatched) {
        FProp& Prop = m_Props[m_Loose[m_Unwatched]];
        if (Prop.Whole.IsAlive()) {
            Prop.Place->RemoveObserver(Prop.Watch);
        }
        Prop.bWatched = false;
    }
}

// A prop's hit points in full do not change in a match, and one whose collider is on has some left, so its rate
// is at most its full hit points over the time to walk to it and turn to it. That rate beats BestRate only within
// Speed * (HP / BestRate - PropOverhead) of the player: everywhere, for a rate of 0.
PropField::FReach::FReach(float Speed, float BestRate)
    : Rate(BestRate), PerHP(Speed * RoundingMargin / BestRate), Less(Speed * PropOverhead) {}

inline bool PropField::FReach::Covers(const FBox& Box, Vec2 From) const {
    const float Radius = Box.MostHP * PerHP - Less;
    if (Radius < 0) {
        return false;
    }
    const float GapX = std::max(0.f, std::max(Box.Min.x - From.x, From.x - Box.Max.x));
    const float GapY = std::max(0.f, std::max(Box.Min.y - From.y, From.y - Box.Max.y));
    return !(GapX * GapX + GapY * GapY > Radius * Radius);
}

inline Lanes::U4 PropField::FReach::Covers(const FQuad& Quad, Vec2 From) const {
    const Lanes::F4 Radius = Quad.FullHP * PerHP - Less;
    const Lanes::F4 X = Quad.X - From.x;
    const Lanes::F4 Y = Quad.Y - From.y;
    return ~((Radius < 0) | (X * X + Y * Y > Radius * Radius));
}

std::optional<Vec2> PropField::FindBest(Vec3 From, float Speed, int Attack) {
    UnwatchLoose();
    const FWeigher Player{From, Speed, Attack};
    FChoice Best;
    if (m_LastBest < m_Props.size()) {
        Weigh(m_LastBest, Player, Best);
    }
    for (const std::uint32_t Index : m_Loose) {
        Weigh(Index, Player, Best);
    }
    const Vec2 Place(From);
    FReach Reach(Speed, Best.Rate);
    for (std::uint32_t Next = 0; Next < m_Boxes.size();) {
        const FBox& Box = m_Boxes[Next];
        if (Best.Rate != Reach.Rate) {
            Reach = FReach(Speed, Best.Rate);
        }
        if (!Reach.Covers(Box, Place)) {
            Next = Box.Skip;
            continue;
        }
        WeighLeaf(Box, Reach, Player, Best);
        ++Next;
    }
    m_LastBest = Best.Index;
    return Best.Way;
}

inline float PropField::FWeigher::WalkSeconds(Vec2 Way) const {
    return glm::length(Way) / Speed;
}

inline float PropField::FWeigher::RateOf(const LifeTimer& Life, float Walk) const {
    const float DrainSeconds = Life.InitialHP <= Attack ? 0 : Life.HPLeft / static_cast<float>(Attack);
    return Rate(static_cast<float>(Life.InitialHP), Walk, DrainSeconds);
}

// The reach, of a rate that the best may have beaten since, passes most props over four at a time.
inline void PropField::WeighLeaf(const FBox& Leaf, const FReach& Reach, const FWeigher& Player, FChoice& Best) const {
    for (std::uint32_t Slot = Leaf.First; Slot < Leaf.End; ++Slot) {
        const FQuad& Quad = m_Quads[Slot];
        const Lanes::U4 InReach = Reach.Covers(Quad, Vec2(Player.From));
        if (Lanes::AnyOf(InReach)) {
            WeighQuad(Quad, InReach, Player, Best);
        }
    }
}

// A spot's rate with nothing to drain is the most its prop can pay, so the prop itself is weighed only when that
// rate would win, with the walk worked out for it.
inline void PropField::WeighQuad(const FQuad& Quad, const Lanes::U4& InReach, const FWeigher& Player,
                                 FChoice& Best) const {
    for (std::uint32_t Lane = 0; Lane < FQuad::Count; ++Lane) {
        if (!InReach[Lane]) {
            continue;
        }
        const Vec2 Way = Vec2(Quad.X[Lane], Quad.Y[Lane]) - Vec2(Player.From);
        const float Walk = Player.WalkSeconds(Way);
        if (Best.IsBeatenBy(Rate(Quad.FullHP[Lane], Walk, 0), Quad.Index[Lane])) {
            WeighAtSpot(Quad.Index[Lane], Way, Walk, Player, Best);
        }
    }
}

// A prop that is not loose stands at its spot to the bit, so its collider and place are read only once it wins.
// A loose one was weighed already.
inline void PropField::WeighAtSpot(std::uint32_t Index, Vec2 Way, float Walk, const FWeigher& Player,
                                   FChoice& Best) const {
    const FProp& Prop = m_Props[Index];
    if (Prop.bLoose || !Prop.Whole.IsAlive()) {
        return;
    }
    const float PropRate = Player.RateOf(*Prop.Life, Walk);
    if (Best.IsBeatenBy(PropRate, Index) && Prop.Collider->IsActiveAndEnabled()) {
        Best = {PropRate, Index, Way};
    }
}

inline void PropField::Weigh(std::uint32_t Index, const FWeigher& Player, FChoice& Best) const {
    const FProp& Prop = m_Props[Index];
    if (!Prop.Whole.IsAlive() || !Prop.Collider->IsActiveAndEnabled()) {
        return;
    }
    const Vec2 Way(Prop.Place->GetPosition() - Player.From);
    const float PropRate = Player.RateOf(*Prop.Life, Player.WalkSeconds(Way));
    if (Best.IsBeatenBy(PropRate, Index)) {
        Best = {PropRate, Index, Way};
    }
}

}  // namespace Gorvane::App
