/*
 * Flies a reward icon in two stages. SetDistort bursts it to a random spot nearby while it grows,
 * and the end of the growth starts SetStarPath, which bends it towards the destination. Landing
 * punches the destination, plays the sound and releases the icon, together with the bunch if this
 * icon was given one.
 */
#include "ui/framework/UIResVFX.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/audio/Audio.h"
#include "foundation/util/ExtensionMethods.h"

#include <array>

namespace Larkspur {

using namespace Engine;

namespace {

constexpr float BurstMoveDuration = 0.35f;
constexpr float BurstGrowth = 1.5f;
constexpr Vec3 PunchStrength{0.1f};
constexpr float PunchDuration = 0.1f;
constexpr int PunchVibrato = 10;

}  // namespace

void UIResVFX::SetDistort(int Index, Transform* Destination, Object* OwnBunch) {
    Idx = Index;
    Bunch = OwnBunch;
    m_Destination = Destination;
    GetObject().SetActive(false);

    Transform& Icon = GetTransform();
    // A pool may hand out an icon that is still in flight.
    Tweens::Kill(&Icon);
    // The icons start one after another: index 0 at once, index 3 after three times SmallDelay,
    // each staying inactive until its turn.
    const float Delay = SmallDelay * static_cast<float>(Index);
    const Vec2 Offset{Random::Range(-DistortRange.x, DistortRange.x), Random::Range(-DistortRange.y, DistortRange.y)};
    Tweens::LocalMove(Icon, Vec3(Vec2(Icon.GetLocalPosition()) + Offset, 0), BurstMoveDuration)
        .SetEase(EEase::OutSine)
        .SetDelay(Delay)
        .OnStart([this] { GetObject().SetActive(true); });
    // The growth, not the move, leads on to the flight; a scale of 1 ends at 1.5.
    Tweens::Scale(Icon, Icon.GetLocalScale().x * BurstGrowth, DistortDuration)
        .SetEase(EEase::OutCirc)
        .SetDelay(Delay)
        .OnComplete([this] { SetStarPath(); });
}

void UIResVFX::SetStarPath() {
    const Vec3 From = GetTransform().GetPosition();
    // An icon whose destination is gone still takes its time, so that the last one outlasts the others.
    const Vec3 To = m_Destination ? m_Destination->GetPosition() : From;
    // The path runs through the midpoint shifted by the offset: from (0, 0) to (4, 2), that is (2,
    // 1) plus MiddlePointOffset.
    const std::array Waypoints{From, (From + To) * 0.5f + MiddlePointOffset, To};
    Tweens::Path(GetTransform(), Waypoints, PathDuration).SetEase(EEase::Linear);
    // Scaling takes as long as the path, so its completion stands for the landing.
    Tweens::Scale(GetTransform(), EndScale, PathDuration).OnComplete([this] { OnStarLanded(); });
}

void UIResVFX::OnStarLanded() {
    if (m_Destination) {
        DoPunchScale(*m_Destination);
    }
    if (!AudioSound.empty()) {
        Audio::Play(AudioSound);
    }
    ExtensionMethods::CustomDestroy(&GetObject());
    // The field is emptied as the bunch is released, so a reused icon does not hold on to it.
    ExtensionMethods::CustomDestroy(std::exchange(Bunch, nullptr));
}

void UIResVFX::DoPunchScale(Transform& Destination) {
    Tweens::Kill(&Destination);
    // Icons can land during an earlier punch; resetting to full size keeps the interrupted scales
    // from adding up.
    Destination.SetLocalScale(Vec3(1));
    Tweens::PunchScale(Destination, PunchStrength, PunchDuration, PunchVibrato, 1);
}

}  // namespace Larkspur
