#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/AudioClip.h"

namespace Engine {

// Plays one clip, and any number of one-shots over it, on real time.
class AudioSource final : public Component {
public:
    const AudioClip& GetClip() const { return m_Clip; }
    // Another clip stops the one that is playing.
    void SetClip(const AudioClip& Clip);

    // Starts the clip from its beginning; nothing without a clip.
    void Play();
    void PlayOneShot(const AudioClip& Clip);
    // Ends the one-shots too.
    void Stop();
    bool IsPlaying() const;

    float Volume = 1;
    // Read by Play.
    bool bLoop = false;

    Event<const AudioClip&> OnOneShot;

private:
    AudioClip m_Clip;
    double m_ClipEnd = 0;
    double m_OneShotsEnd = 0;
};

}  // namespace Engine
