#pragma once

#include "foundation/audio/Audio.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Larkspur {

// The names of the clips that a source plays as one-shots while this lives.
class SoundLog {
public:
    explicit SoundLog(Engine::AudioSource& Source)
        : m_Listener(Source.OnOneShot.Add([this](const Engine::AudioClip& Clip) { Clips.push_back(Clip.Name); })) {}

    auto Count(std::string_view Name) const { return std::ranges::count(Clips, Name); }

    std::vector<std::string> Clips;

private:
    Engine::ScopedConnection m_Listener;
};

}  // namespace Larkspur
