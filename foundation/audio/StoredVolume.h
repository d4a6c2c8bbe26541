#pragma once

#include "engine/prefs/Prefs.h"

#include <string_view>

namespace Larkspur {

// A volume kept in the preferences, from 0 (silent) to 1 (full, the default).
struct StoredVolume {
    std::string_view Key;

    float Get() const { return Engine::Prefs::GetFloat(Key, 1); }
    void Set(float Value) const { Engine::Prefs::SetFloat(Key, Value); }
};

}  // namespace Larkspur
