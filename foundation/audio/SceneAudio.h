#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/AudioClip.h"

#include <vector>

namespace Larkspur {

// Hands its scene's clips and music to Audio when the scene starts.
class SceneAudio final : public Engine::Behaviour {
public:
    std::vector<Engine::AudioClip> AllClips;
    Engine::AudioClip BGMusic;
    bool bSetBGMusicAtStart = true;

protected:
    void Start() override;
};

}  // namespace Larkspur
