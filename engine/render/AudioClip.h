#pragma once

#include <string>
#include <vector>

namespace Engine {

// A sound, known by its name in assets/manifests/audio.json. The default value is no clip.
struct AudioClip {
    std::string Name;
    float Length = 0;

    // Every clip of the manifest, in order; none, with an error log, when it is missing or malformed.
    static std::vector<AudioClip> LoadManifest();

    explicit operator bool() const { return !Name.empty(); }
    bool operator==(const AudioClip&) const = default;
};

}  // namespace Engine
