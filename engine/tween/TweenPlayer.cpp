#include "engine/tween/TweenPlayer.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {
namespace {

// A RectTransform's tweens are filed under its object's Transform.
const Component* KeyOf(const Component& Target) {
    return &typeid(Target) == &typeid(RectTransform) ? &Target.GetTransform() : &Target;
}

}  // namespace

Tween TweenPlayer::Play(const Component& Target, std::shared_ptr<TweenTrack> Track) {
    m_Entries.push_back({KeyOf(Target), std::move(Track)});
    return Tween(m_Entries.back().Track);
}

bool TweenPlayer::Release(const TweenTrack& Track) {
    const auto Found = std::find_if(m_Entries.rbegin(), m_Entries.rend(),
                                    [&](const FEntry& Entry) { return Entry.Track.get() == &Track; });
    if (Found == m_Entries.rend()) {
        return false;
    }
    *Found = {};
    return true;
}

// Callbacks may start tweens, so the loops below go by index and leave out what is added meanwhile.
void TweenPlayer::EndAll(const Component& Target, void (TweenTrack::*End)()) {
    const Component* Key = KeyOf(Target);
    for (std::size_t Index = 0, Count = m_Entries.size(); Index < Count; ++Index) {
        if (m_Entries[Index].Target == Key && m_Entries[Index].IsActive()) {
            (*m_Entries[Index].Track.*End)();
        }
    }
}

// The clocks are read once for all the tracks.
void TweenPlayer::Tick() {
    const FClockReadings Readings = {Time::Now(EClock::Scaled), Time::Now(EClock::Unscaled), Time::Now(EClock::Real)};
    bool bAnyEnded = false;
    for (std::size_t Index = 0, Count = m_Entries.size(); Index < Count; ++Index) {
        if (m_Entries[Index].IsActive()) {
            m_Entries[Index].Track->Tick(Readings);
        } else {
            bAnyEnded = true;
        }
    }
    if (bAnyEnded) {
        std::erase_if(m_Entries, [](const FEntry& Entry) { return !Entry.IsActive(); });
    }
}

}  // namespace Engine
