#pragma once

#include <string_view>

namespace Larkspur {

// A volume kept in the preferences, which can be muted for a while. The mute is stored too, so that a run that
// ends while muted can be told from a player who chose silence.
struct StoredVolume {
    std::string_view Key;
    std::string_view LastActiveKey;
    std::string_view MutedKey;

    float Get() const;
    // Ends a mute.
    void Set(float Value) const;
    // The volume before the last mute.
    float GetLastActive() const;
    void SetMuted(bool bMute) const;
};

}  // namespace Larkspur
