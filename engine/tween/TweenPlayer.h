#pragma once

#include "engine/core/Service.h"
#include "engine/tween/TweenTrack.h"

#include <memory>
#include <vector>

namespace Engine {

// Owns the running tweens and ticks them in the order they were started.
class TweenPlayer final : public Service {
public:
    TweenPlayer() : Service(EFramePhase::Tweens) {}

    static TweenPlayer& Get() { return Services::Get<TweenPlayer>(); }

    Tween Play(const Component& Target, std::shared_ptr<TweenTrack> Track);
    // Leaves the ticking of a track to the caller; false when it is not playing here.
    bool Release(const TweenTrack& Track);
    // Calls End on each active track of the target.
    void EndAll(const Component& Target, void (TweenTrack::*End)());

private:
    struct FEntry {
        // Only ever compared. It lies beside the track so that a search by target stays inside this list.
        const Component* Target = nullptr;
        // Null once released.
        std::shared_ptr<TweenTrack> Track;

        bool IsActive() const { return Track && Track->IsActive(); }
    };

    void Tick() override;

    std::vector<FEntry> m_Entries;
};

}  // namespace Engine
