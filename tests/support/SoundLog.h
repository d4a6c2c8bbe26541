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
    // Counts every clip of a sound type: "S_Click_01" and "S_Click_02" are both a "Click".
    int CountType(const std::string& Type) const {
        const auto IsOfType = [Prefix = "S_" + Type](const std::string& Clip) { return Clip.starts_with(Prefix); };
        return static_cast<int>(std::ranges::count_if(Clips, IsOfType));
    }

    std::vector<std::string> Clips;

private:
    Engine::ScopedConnection m_Listener;
};

}  // namespace Larkspur
