#pragma once

#include "engine/core/Time.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>

namespace Engine {

class AnimationCurve;
class TweenTrack;

enum class ELoop {
    Restart,  // every cycle runs from the start value to the end value
    Yoyo,     // every second cycle runs backwards
};

// A handle to a tween started by one of the Tweens functions. An empty handle, and one whose tween has ended,
// ignores every call. Set a tween up in the frame that starts it:
//     Tweens::Scale(Icon, 1, 0.5f).SetEase(EEase::OutBack).SetDelay(2).SetClock(EClock::Unscaled).OnComplete(...);
// A tween ends silently with its target, so its callbacks may capture whatever lives as long as the target does.
class Tween {
public:
    using Callback = std::function<void()>;
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenTrack> Track) : m_Track(std::move(Track)) {}

    Tween& SetEase(EEase Ease);
    // The curve is read from time 0 to 1.
    Tween& SetEase(const AnimationCurve& Curve);
    // The start value is read when the delay has passed.
    Tween& SetDelay(float Seconds);
    // Game time unless set. The clock governs the delay too.
    Tween& SetClock(EClock Clock);
    // How many cycles to play in all, or Forever.
    Tween& SetLoops(int Cycles, ELoop Loop = ELoop::Restart);

    // Each replaces the earlier callback of its kind. OnStart runs once, when the delay has passed.
    Tween& OnStart(Callback Function);
    Tween& OnUpdate(Callback Function);
    Tween& OnComplete(Callback Function);

    // True from its start, through its delay, until it completes or is killed.
    bool IsActive() const;
    // Ends it where it stands; no more callbacks run.
    void Kill();
    // Ends it at its end value, with its callbacks. A tween that loops forever has no end and is killed.
    void Complete();

protected:
    // Null unless the tween is active.
    std::shared_ptr<TweenTrack> GetTrack() const;

private:
    friend class Sequence;

    template <class TChange>
    Tween& Edit(TChange Change);

    std::weak_ptr<TweenTrack> m_Track;
};

}  // namespace Engine
