/*
 * Works out the playback state from the start time on demand, so nothing is counted per frame.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"

namespace Engine {

void ParticleSystem::Play() {
    if (GetObject().IsActiveInHierarchy()) {
        m_StartTime = Time::GameTime();
    }
}

bool ParticleSystem::IsPlaying() const {
    // At a speed of 2, a duration of 1 lasts about half a second of game time.
    return m_StartTime && (bLoop || (Time::GameTime() - *m_StartTime) * SimulationSpeed + Time::Tolerance < Duration);
}

float ParticleSystem::GetPlaybackTime() const {
    return IsPlaying() ? static_cast<float>((Time::GameTime() - *m_StartTime) * SimulationSpeed) : 0;
}

void ParticleSystem::OnEnable() {
    if (bPlayOnEnable) {
        Play();
    }
}

}  // namespace Engine
