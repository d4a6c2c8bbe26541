/*
 * Plays a sequence as a single track whose Apply seeks the step tracks to their own times. Join
 * releases each step from TweenPlayer, which would otherwise tick it as well, and stretches the
 * duration to cover it. Tweens added later start at m_JoinTime, which only AppendInterval moves.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenPlayer.h"

#include <algorithm>
#include <ranges>

namespace Engine {
namespace {

class SequenceTrack final : public TweenTrack {
public:
    explicit SequenceTrack(const Component& Target) : TweenTrack(Target, 0) {
        // Replaces the default ease, which would bend the time line: Apply reads Amount as a share
        // of the duration.
        m_CurvedEase = FindCurvedEase(EEase::Linear);
    }

    void AppendInterval(float Seconds) {
        // After joined steps of 1 and 2 seconds the next join time is 2, the end of the longest.
        m_JoinTime = GetDuration();
        SetDuration(m_JoinTime + std::max(0.f, Seconds));
    }

    void Join(std::shared_ptr<TweenTrack> Step) {
        // Skips an ended tween and one that another sequence has already taken.
        if (Step && TweenPlayer::Get().Release(*Step)) {
            SetDuration(std::max(GetDuration(), m_JoinTime + Step->GetLength()));
            m_Steps.push_back({m_JoinTime, std::move(Step)});
        }
    }

private:
    struct FStep {
        double StartTime;
        std::shared_ptr<TweenTrack> Track;
    };

    void Apply(float Amount) override {
        const double Now = Amount * GetDuration();
        // Time runs backwards when a new cycle begins or a yoyo returns.
        if (Now < std::exchange(m_LastTime, Now)) {
            RewindTo(Now);
        }
        for (const FStep& Step : m_Steps) {
            if (IsCutOff()) {
                return;
            }
            Step.Track->Seek(Now - Step.StartTime);
        }
    }

    void RewindTo(double Now) {
        // Latest first, so that where several steps change the same value, the start value of the
        // earliest is applied last and stands.
        for (const FStep& Step : m_Steps | std::views::reverse) {
            // Steps that end by Now are left at their end values.
            if (Step.StartTime + Step.Track->GetLength() > Now) {
                Step.Track->Rewind();
            }
        }
    }

    std::vector<FStep> m_Steps;
    double m_JoinTime = 0;
    double m_LastTime = 0;
};

SequenceTrack* AsSequence(const std::shared_ptr<TweenTrack>& Track) {
    // The cast is unchecked: it relies on the constructor below, which gives each sequence a
    // SequenceTrack.
    return static_cast<SequenceTrack*>(Track.get());
}

}  // namespace

Sequence::Sequence(const Component& Target)
    : Tween(TweenPlayer::Get().Play(Target, std::make_shared<SequenceTrack>(Target))) {}

Sequence& Sequence::Append(const Tween& Step) {
    return AppendInterval(0).Join(Step);
}

Sequence& Sequence::Join(const Tween& Step) {
    if (SequenceTrack* Track = AsSequence(GetTrack())) {
        Track->Join(Step.GetTrack());
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float Seconds) {
    if (SequenceTrack* Track = AsSequence(GetTrack())) {
        Track->AppendInterval(Seconds);
    }
    return *this;
}

}  // namespace Engine
