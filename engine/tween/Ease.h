#pragma once

namespace Engine {

// The standard easing curves: every family comes as In, Out and InOut, in that order.
enum class EEase {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The ease of a tween that names none.
inline constexpr EEase DefaultEase = EEase::OutQuad;

// A curved ease's own function, for progress between 0 and 1, not inclusive; null for Linear. A tween keeps it, so
// that each kind of tween calls its ease from its own frame rather than all of them through one table.
using FCurvedEase = float (*)(float);
FCurvedEase FindCurvedEase(EEase Ease);

// Exactly 0 at or before progress 0 and exactly 1 at or after 1; back and elastic eases overshoot in between.
// Inline, as every tween asks for its ease in every frame.
inline float EvaluateEase(FCurvedEase Curved, float Progress) {
    if (Progress <= 0 || Progress >= 1) {
        return Progress <= 0 ? 0 : 1;
    }
    return Curved ? Curved(Progress) : Progress;
}

inline float EvaluateEase(EEase Ease, float Progress) {
    return EvaluateEase(FindCurvedEase(Ease), Progress);
}

}  // namespace Engine
