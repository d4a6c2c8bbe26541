#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Engine {
class Collider2D;
}  // namespace Engine

namespace Gorvane {
class LifeTimer;
}  // namespace Gorvane

namespace Gorvane::App {

// The props of a running match that the autopilot weighs, in a tree of boxes around where they stood when it was
// built, so that a search passes over boxes whose props cannot pay well enough, and over most props of the boxes it
// opens four at a time. Props that have moved since are weighed one by one. The answer is the one a scan of every
// prop in order would give: the first of those that pay best.
class PropField {
public:
    // The props whose colliders are in the level now; later ones are not weighed.
    PropField();
    ~PropField();
    PropField(const PropField&) = delete;
    PropField& operator=(const PropField&) = delete;

    // The way from From to the prop that pays best for the time it takes to reach and drain it, or none when
    // none pays.
    std::optional<Engine::Vec2> FindBest(Engine::Vec3 From, float Speed, int Attack);

private:
    // Moves a prop to the loose ones as soon as its place may have changed.
    class FWatch final : public Engine::ITransformObserver {
    public:
        FWatch(PropField& Field, std::uint32_t Index) : m_Field(&Field), m_Index(Index) {}
        void OnTransformChanged() override;

    private:
        PropField* m_Field;
        std::uint32_t m_Index;
    };

    // What the weighing reads of a prop, reached in one step each. All of it lies on one object, whose
    // liveness covers the three. What a search reads first comes first.
    struct FProp {
        Engine::Liveness Whole;
        const LifeTimer* Life;
        bool bLoose = false;
        // Until the first search after it is loose.
        bool bWatched = true;
        const Engine::Collider2D* Collider;
        Engine::Transform* Place;
        FWatch Watch;
    };

    // Where a prop stood when the field was built, and its full hit points.
    struct FSpot {
        Engine::Vec2 Place;
        float FullHP;
        std::uint32_t Index;
    };

    // Four spots of a leaf, lane by lane, for a search to pass over without reaching for their props. Lanes after
    // the leaf's last prop hold no hit points.
    struct alignas(16) FQuad {
        static constexpr std::uint32_t Count = 4;

        Engine::Lanes::F4 X;
        Engine::Lanes::F4 Y;
        Engine::Lanes::F4 FullHP;
        std::array<std::uint32_t, Count> Index;
    };

    // A box around some props as they stood, with the most hit points among them. A leaf holds the props of
    // m_Quads[First, End); the boxes under any other follow it, up to Skip, and the next tree's root may follow.
    struct FBox {
        Engine::Vec2 Min;
        Engine::Vec2 Max;
        float MostHP;
        std::uint32_t First;
        std::uint32_t End;
        std::uint32_t Skip;
    };

    // The best prop so far. Of props that pay alike, the first in order wins.
    struct FChoice {
        bool IsBeatenBy(float OtherRate, std::uint32_t OtherIndex) const {
            return OtherRate > Rate || (OtherRate == Rate && OtherIndex < Index);
        }

        float Rate = 0;
        std::uint32_t Index = 0;
        std::optional<Engine::Vec2> Way;
    };

    // What the weighing reads of the player.
    struct FWeigher {
        float WalkSeconds(Engine::Vec2 Way) const;
        float RateOf(const LifeTimer& Life, float Walk) const;

        Engine::Vec3 From;
        float Speed;
        int Attack;
    };

    // How far from the player a box or a prop can lie and still beat a rate. With no rate to beat, all that have hit
    // points are in reach.
    struct FReach {
        FReach(float Speed, float BestRate);
        bool Covers(const FBox& Box, Engine::Vec2 From) const;
        // All ones in the lanes of the props in reach.
        Engine::Lanes::U4 Covers(const FQuad& Quad, Engine::Vec2 From) const;

        float Rate;
        float PerHP;
        float Less;
    };

    void Gather();
    void BuildBoxes();
    static float BigHP(std::span<const FSpot> Spots);
    void AddBox(std::span<FSpot> Spots, std::uint32_t First, std::uint32_t End);
    void AddQuads(std::span<const FSpot> Leaf);
    void Loosen(std::uint32_t Index);
    void UnwatchLoose();
    void WeighLeaf(const FBox& Leaf, const FReach& Reach, const FWeigher& Player, FChoice& Best) const;
    void WeighQuad(const FQuad& Quad, const Engine::Lanes::U4& InReach, const FWeigher& Player, FChoice& Best) const;
    void WeighAtSpot(std::uint32_t Index, Engine::Vec2 Way, float Walk, const FWeigher& Player, FChoice& Best) const;
    void Weigh(std::uint32_t Index, const FWeigher& Player, FChoice& Best) const;

    std::vector<FProp> m_Props;
    std::vector<FBox> m_Boxes;
    // The props in the boxes, leaf by leaf.
    std::vector<FQuad> m_Quads;
    std::vector<std::uint32_t> m_Loose;
    // How many of the loose props have had their watch dropped, from the first.
    std::size_t m_Unwatched = 0;
    // The best of the last search, weighed first so that the boxes meet a high rate to beat.
    std::uint32_t m_LastBest = 0;
};

}  // namespace Gorvane::App
