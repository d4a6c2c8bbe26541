#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {
class Collider2D;
}  // namespace Engine

namespace Gorvane {
class LifeTimer;
}  // namespace Gorvane

namespace Gorvane::App {

// The props of a running match that the autopilot weighs, in a tree of boxes around where they stood when it was
// built, so that a search passes over boxes whose props cannot pay well enough. Props that have moved since are
// weighed one by one. The answer is the one a scan of every prop in order would give: the first of those that pay
// best.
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

    // Where a boxed prop stood when the boxes were built, and its full hit points: what a search reads to pass it
    // over without reaching for the prop itself.
    struct FSpot {
        Engine::Vec2 Place;
        float FullHP;
        std::uint32_t Index;
    };

    // A box around some props as they stood, with the most hit points among them. A leaf holds the props
    // m_Spots[First, End); the boxes under any other follow it, up to Skip, and the next tree's root may follow.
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
        float RateOf(const LifeTimer& Life, Engine::Vec2 Way) const;

        Engine::Vec3 From;
        float Speed;
        int Attack;
    };

    // How far from the player a box can lie and still hold a prop that beats a rate.
    struct FReach {
        FReach() = default;
        FReach(float Speed, float BestRate);
        bool Covers(const FBox& Box, Engine::Vec2 From) const;

        float PerHP = 0;
        float Less = 0;
    };

    void Gather();
    void BuildBoxes();
    int BigHP() const;
    void AddBox(std::uint32_t First, std::uint32_t End);
    void Loosen(std::uint32_t Index);
    void UnwatchLoose();
    void WeighLeaf(const FBox& Leaf, const FWeigher& Player, FChoice& Best) const;
    void WeighAtSpot(const FSpot& Spot, const FWeigher& Player, FChoice& Best) const;
    void Weigh(std::uint32_t Index, const FWeigher& Player, FChoice& Best) const;

    std::vector<FProp> m_Props;
    std::vector<FBox> m_Boxes;
    // The props in the boxes, leaf by leaf.
    std::vector<FSpot> m_Spots;
    std::vector<std::uint32_t> m_Loose;
    // How many of the loose props have had their watch dropped, from the first.
    std::size_t m_Unwatched = 0;
    // The best of the last search, weighed first so that the boxes meet a high rate to beat.
    std::uint32_t m_LastBest = 0;
};

}  // namespace Gorvane::App
