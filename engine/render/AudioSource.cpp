/*
 * Tracks playback as end times on the unscaled clock, so playing is just a comparison with the
 * later of the two.
 */
#include "engine/render/AudioSource.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <limits>

namespace Engine {

void AudioSource::SetClip(const AudioClip& Clip) {
    if (Clip != m_Clip) {
        m_Clip = Clip;
        m_ClipEnd = 0;
    }
}

void AudioSource::Play() {
    if (m_Clip) {
        m_ClipEnd = bLoop ? std::numeric_limits<double>::infinity() : Time::UnscaledTime() + m_Clip.Length;
    }
}

void AudioSource::PlayOneShot(const AudioClip& Clip) {
    if (Clip) {
        // A short one-shot does not cut a longer one: at time 10, lengths 3 and then 1 keep the
        // end at 13.
        m_OneShotsEnd = std::max(m_OneShotsEnd, Time::UnscaledTime() + Clip.Length);
        OnOneShot.Raise(Clip);
    }
}

void AudioSource::Stop() {
    m_ClipEnd = 0;
    m_OneShotsEnd = 0;
}

bool AudioSource::IsPlaying() const {
    return Time::UnscaledTime() + Time::Tolerance < std::max(m_ClipEnd, m_OneShotsEnd);
}

}  // namespace Engine
