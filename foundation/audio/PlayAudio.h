#pragma once

#include "foundation/audio/Audio.h"

#include <string>

namespace Larkspur {

// Plays sound types when its object is enabled, disabled or its button is clicked; an empty type plays nothing.
class PlayAudio final : public Engine::Behaviour {
public:
    std::string OnEnableSound;
    std::string OnDisableSound;
    std::string OnClickSound;
    Audio::ESFXType Type = Audio::ESFXType::INGAME;
    bool bOnScreenOnly = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Play(const std::string& Sound) const;

    Engine::ScopedConnection m_Click;
};

}  // namespace Larkspur
