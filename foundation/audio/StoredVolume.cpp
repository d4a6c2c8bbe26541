/*
 * Keeps a volume in the preferences under three keys: the level, the level before a mute, and a
 * marker while muted. A level that was not stored reads as full. Set removes the marker, so
 * storing a level also ends a mute.
 */
#include "foundation/audio/StoredVolume.h"

#include "engine/prefs/Prefs.h"

namespace Larkspur {

using Engine::Prefs;

namespace {
constexpr float FullVolume = 1;
}

float StoredVolume::Get() const {
    return Prefs::GetFloat(Key, FullVolume);
}

void StoredVolume::Set(float Value) const {
    const Prefs::Batch Together;
    Prefs::SetFloat(Key, Value);
    Prefs::DeleteKey(MutedKey);
}

float StoredVolume::GetLastActive() const {
    return Prefs::GetFloat(LastActiveKey, FullVolume);
}

void StoredVolume::SetMuted(bool bMute) const {
    // A second mute would otherwise put aside the 0 written by the first and lose the volume to
    // restore.
    if (bMute == Prefs::HasKey(MutedKey)) {
        return;
    }
    if (!bMute) {
        Set(GetLastActive());
        return;
    }
    const Prefs::Batch Together;
    Prefs::SetFloat(LastActiveKey, Get());
    Prefs::SetFloat(Key, 0);
    Prefs::SetInt(MutedKey, 1);
}

}  // namespace Larkspur
