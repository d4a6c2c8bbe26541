/*
 * OnEnable turns the effect's length into a deadline and Update polls it. Reaching the deadline
 * resets it to infinity, so AfterPlay runs once per activation.
 */
#include "foundation/components/DisableAfterPlay.h"

#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/pool/PoolExtensionMethods.h"

namespace Larkspur {

using Engine::Time;

void DisableAfterPlay::AfterPlay() {
    if (bDestroy) {
        PoolExtensionMethods::PoolDestroy(&GetObject());
    } else {
        GetObject().SetActive(false);
    }
}

void DisableAfterPlay::OnEnable() {
    if (PS && PS->SimulationSpeed > 0) {
        // 2 seconds at double speed with a Delay of 0.5 end 1.5 seconds from now.
        m_EndTime = Time::GameTime() + PS->Duration / PS->SimulationSpeed + Delay;
    }
}

void DisableAfterPlay::Update() {
    if (Time::GameTime() + Time::Tolerance >= m_EndTime) {
        m_EndTime = Never;
        AfterPlay();
    }
}

}  // namespace Larkspur
