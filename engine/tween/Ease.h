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

// Exactly 0 at or before progress 0 and exactly 1 at or after 1; back and elastic eases overshoot in between.
float EvaluateEase(EEase Ease, float Progress);

}  // namespace Engine
