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

// A curved ease between progress 0 and 1, not inclusive.
float EvaluateCurvedEase(EEase Ease, float Progress);

// Exactly 0 at or before progress 0 and exactly 1 at or after 1; back and elastic eases overshoot in between.
// Inline, as every tween asks for its ease in every frame.
inline float EvaluateEase(EEase Ease, float Progress) {
    if (Progress <= 0 || Progress >= 1) {
        return Progress <= 0 ? 0 : 1;
    }
    return Ease == EEase::Linear ? Progress : EvaluateCurvedEase(Ease, Progress);
}

}  // namespace Engine
