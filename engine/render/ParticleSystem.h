#pragma once

#include "engine/core/Behaviour.h"

#include <optional>

namespace Engine {

// A particle effect's playback state, on game time. It does no work per frame.
class ParticleSystem final : public Behaviour {
public:
    // Starts from the beginning; an inactive object's effect does not play.
    void Play();
    void Stop() { m_StartTime.reset(); }
    bool IsPlaying() const;
    // Seconds of simulation since it started playing; 0 while it does not play.
    float GetPlaybackTime() const;

    float Duration = 1;
    float SimulationSpeed = 1;
    bool bLoop = false;
    bool bPlayOnEnable = true;

    // How it looks: that many specks of that colour and width (world units), flying out at that speed.
    Engine::Color StartColor = White;
    float StartSize = 0.25f;
    float StartSpeed = 2;
    int MaxParticles = 12;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    std::optional<double> m_StartTime;
};

}  // namespace Engine
