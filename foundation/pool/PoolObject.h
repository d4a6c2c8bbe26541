#pragma once

#include "engine/core/Behaviour.h"

#include <cstdint>
#include <string>

namespace Larkspur {

// Marks the root of a pooled copy, and sends it back when its lifetime is over.
class PoolObject final : public Engine::Behaviour {
public:
    void Init(std::string TagToSet, int IDToSet);
    std::string ToString() const;

    std::string PoolTag;
    // The copy's slot in its pool, fixed for its life.
    int PoolID = -1;
    // Game time since the scene was loaded.
    float ActivationTime = 0;
    // Seconds of game time; 0 or below stays out until it is put back.
    float Lifetime = -1;
    float Timer = 0;

protected:
    void OnEnable() override;
    void Update() override;

private:
    friend class GOPool;

    // Orders the copies that were activated at the same game time.
    std::uint64_t m_HandOutSerial = 0;
};

}  // namespace Larkspur
