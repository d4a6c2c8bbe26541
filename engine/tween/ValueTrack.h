#pragma once

#include "engine/tween/TweenPlayer.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace Engine {

// A track that reads its start value with Read(Target) and then calls Write(Target, Start, Amount).
template <class TTarget, class TRead, class TWrite>
class ValueTrack final : public TweenTrack {
public:
    ValueTrack(TTarget& Target, float Duration, TRead Read, TWrite Write)
        : TweenTrack(Target, Duration), m_Component(Target), m_Read(std::move(Read)), m_Write(std::move(Write)) {}

private:
    void Begin() override { m_Start = std::invoke(m_Read, m_Component); }
    void Apply(float Amount) override { m_Write(m_Component, m_Start, Amount); }
    // A plain track's play, with the Apply of this final class inline in it; the others play as any track does.
    void Play(double Elapsed) override {
        if (IsPlain()) [[likely]] {
            PlayWith<true>(Elapsed, [this](float Amount) { Apply(Amount); });
        } else {
            TweenTrack::Play(Elapsed);
        }
    }

    // A track is never applied after its target is destroyed.
    TTarget& m_Component;
    TRead m_Read;
    TWrite m_Write;
    std::decay_t<std::invoke_result_t<TRead, TTarget&>> m_Start{};
};

template <class TTarget, class TRead, class TWrite>
Tween PlayValue(TTarget& Target, float Duration, TRead Read, TWrite Write) {
    using FTrack = ValueTrack<TTarget, TRead, TWrite>;
    return TweenPlayer::Get().Play(Target, std::make_shared<FTrack>(Target, Duration, Read, std::move(Write)));
}

// Moves a property from the value its getter gives to To. It ends on To exactly.
template <class TTarget, class TValue, class TGet, class TSet>
Tween PlayProperty(TTarget& Target, TValue To, float Duration, TGet Get, TSet Set) {
    // The way from the start to To is measured once, when the start is read.
    const auto Read = [To, Get](TTarget& Source) {
        const auto From = std::invoke(Get, Source);
        return std::pair{From, To - From};
    };
    return PlayValue(Target, Duration, Read, [To, Set](TTarget& Changed, const auto& Way, float Amount) {
        std::invoke(Set, Changed, Amount == 1 ? To : Way.first + Way.second * Amount);
    });
}

}  // namespace Engine
