#pragma once

#include "engine/core/Behaviour.h"

#include <optional>

namespace Engine {
class CameraTransposer;
class VirtualCamera;
}  // namespace Engine

namespace Gorvane {

// Widens the combat camera's view as the player's hero grows, by pulling it back or by opening its lens.
class CamFOV final : public Engine::Behaviour {
public:
    // The lobby camera's priority in and out of a match; the combat camera's lies between the two.
    static constexpr int LobbyCamPriorityInCombat = 1;
    static constexpr int LobbyCamPriorityInLobby = 100;

    Engine::Ref<Engine::VirtualCamera> MainCombatCam;
    Engine::Ref<Engine::VirtualCamera> LobbyCam;
    float CamBaseFOV = 20;
    float CamMaxFOV = 40;
    float AimCamFOV = 20;
    // The share of the remaining gap closed in a second, in both modes.
    float CamFOVChangeSpeed = 1;
    // Opens the lens instead of pulling back.
    bool bUseFOV = false;
    // The follow offset before any pull-back.
    Engine::Vec3 Offset{0, -1.5f, -9.5f};
    // The pull-back to ease towards.
    float Distance = 1;

    void SetCamFOV(int HeroLvl);
    void SwitchCams(bool bToCombat);

protected:
    void Start() override;
    void Update() override;

private:
    // The pull-back along the view, kept while the combat camera keeps its turn and Distance its value.
    struct FPullBackAim {
        Engine::Quat Turn;
        float Distance = 0;
        Engine::Vec3 Aim{0};
    };

    const Engine::Vec3& GetPullBackAim();

    Engine::Ref<Engine::CameraTransposer> Transposer;
    // The eased pull-back, along the viewing direction.
    Engine::Vec3 V{0};
    std::optional<FPullBackAim> m_Aim;
};

}  // namespace Gorvane
