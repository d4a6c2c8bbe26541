#include "engine/tween/Ease.h"

#include "engine/core/PortableMath.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace Engine {
namespace {

// Both follow the order of EEase.
enum class EFamily { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };
enum class EForm { In, Out, InOut };
constexpr int FormCount = 3;

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float BackOvershoot = 1.70158f;
constexpr float ElasticPeriod = 0.3f;
// Each half of an in-out ease covers half the distance, so it is given more swing to look the same.
constexpr float InOutOvershoot = BackOvershoot * 1.525f;
constexpr float InOutPeriod = ElasticPeriod * 1.5f;

// A fall and three bounces, each a quarter as high as the one before.
float OutBounce(float T) {
    const float X = T * 2.75f;
    const auto Arc = [X](float Middle, float Apex) { return (X - Middle) * (X - Middle) + Apex; };
    if (X < 1) {
        return Arc(0, 0);
    }
    if (X < 2) {
        return Arc(1.5f, 0.75f);
    }
    return X < 2.5f ? Arc(2.25f, 0.9375f) : Arc(2.625f, 0.984375f);
}

template <EFamily Family, EForm Form>
float EaseIn(float T) {
    switch (Family) {
        case EFamily::Sine:
            return 1 - Cos(T * Pi / 2);
        case EFamily::Quad:
            return T * T;
        case EFamily::Cubic:
            return T * T * T;
        case EFamily::Quart:
            return T * T * T * T;
        case EFamily::Quint:
            return T * T * T * T * T;
        case EFamily::Expo:
            return Exp2(10 * (T - 1));
        case EFamily::Circ:
            return 1 - std::sqrt(1 - T * T);
        case EFamily::Back: {
            const float Overshoot = Form == EForm::InOut ? InOutOvershoot : BackOvershoot;
            return T * T * ((Overshoot + 1) * T - Overshoot);
        }
        case EFamily::Elastic: {
            const float Period = Form == EForm::InOut ? InOutPeriod : ElasticPeriod;
            return Exp2(10 * (T - 1)) * Cos((T - 1) * 2 * Pi / Period);
        }
        case EFamily::Bounce:
            return 1 - OutBounce(1 - T);
    }
    return T;
}

template <EFamily Family, EForm Form>
float Eased(float Progress) {
    if (Form == EForm::In) {
        return EaseIn<Family, Form>(Progress);
    }
    if (Form == EForm::Out) {
        return 1 - EaseIn<Family, Form>(1 - Progress);
    }
    return Progress < 0.5f ? EaseIn<Family, Form>(2 * Progress) / 2 : 1 - EaseIn<Family, Form>(2 - 2 * Progress) / 2;
}

// Each curved ease's own function, in the order of EEase, so that a tween's frame makes no choice of family or form.
template <int... Indices>
constexpr std::array<FCurvedEase, sizeof...(Indices)> MakeCurvedEases(std::integer_sequence<int, Indices...>) {
    return {&Eased<static_cast<EFamily>(Indices / FormCount), static_cast<EForm>(Indices % FormCount)>...};
}

constexpr int CurvedEaseCount = static_cast<int>(EEase::InOutBounce) - static_cast<int>(EEase::InSine) + 1;
constexpr auto CurvedEases = MakeCurvedEases(std::make_integer_sequence<int, CurvedEaseCount>());

}  // namespace

FCurvedEase FindCurvedEase(EEase Ease) {
    return Ease == EEase::Linear ? nullptr : CurvedEases[static_cast<int>(Ease) - static_cast<int>(EEase::InSine)];
}

}  // namespace Engine
