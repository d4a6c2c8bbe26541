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

    float Duration = 1;
    float SimulationSpeed = 1;
    bool bLoop = false;
    bool bPlayOnEnable = true;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    std::optional<double> m_StartTime;
};

}  // namespace Engine
