/*
 * Builds a scene's main camera and, for a match, a rig of two virtual cameras that follow the same
 * hero. The rig hangs under the mode's object, and the mode receives pointers to its parts. The
 * shots differ only in the constants of their FShot.
 */
#include "content/cameras/Cameras.h"

#include "engine/render/Camera.h"
#include "engine/render/CameraNoise.h"
#include "engine/render/CameraTransposer.h"
#include "engine/render/VirtualCamera.h"
#include "match/camera/CamFOV.h"
#include "match/camera/CamShake.h"
#include "match/camera/CamTransparentRay.h"
#include "match/modes/GameMode.h"

namespace Gorvane::Content {

using namespace Engine;

namespace {

struct FShot {
    const char* Name;
    int Priority;
    float FieldOfView;
    Vec3 FollowOffset;
};

// This priority has to stay above the combat shot's 10 for the lobby shot to lead.
constexpr FShot LobbyShot{"LobbyCam", CamFOV::LobbyCamPriorityInLobby, 30, {0, -7, -6}};
// About ten units of ground across a phone held upright, before any pull-back.
constexpr FShot CombatShot{"CombatCam", 10, 20, {0, -15, -45}};

VirtualCamera& BuildShot(const FShot& Shot, Transform& Parent, Transform& Hero) {
    Object& Holder = Object::Create(Shot.Name, &Parent);
    // The view direction is the offset reversed, so the hero stays in the middle of the picture:
    // an offset of {0, -7, -6} looks along {0, 7, 6}. Changing an offset therefore also changes
    // the angle.
    Holder.GetTransform().SetRotation(LookRotation(-Shot.FollowOffset, {0, 1, 0}));
    Holder.AddComponent<CameraTransposer>().FollowOffset = Shot.FollowOffset;
    Holder.AddComponent<CameraNoise>();
    auto& Cam = Holder.AddComponent<VirtualCamera>();
    Cam.Priority = Shot.Priority;
    Cam.FieldOfView = Shot.FieldOfView;
    Cam.Follow = &Hero;
    return Cam;
}

}  // namespace

Camera& BuildMainCamera() {
    Object& Holder = Object::Create("Main Camera");
    Holder.SetTag(Camera::MainTag);
    Holder.GetTransform().SetPosition({0, 0, -10});
    return Holder.AddComponent<Camera>();
}

void BuildCameraRig(GameMode& Mode, Transform& Hero) {
    Object& Rig = Object::Create("Cameras", &Mode.GetTransform());

    Mode.CamFOV = &Rig.AddComponent<CamFOV>();
    Mode.CamFOV->SetEnabled(false);
    Mode.CamFOV->LobbyCam = &BuildShot(LobbyShot, Rig.GetTransform(), Hero);
    Mode.CamFOV->MainCombatCam = &BuildShot(CombatShot, Rig.GetTransform(), Hero);
    // Taken from the same constant as the combat camera's own offset, so that the two agree from
    // the start.
    Mode.CamFOV->Offset = CombatShot.FollowOffset;

    Mode.CamShake = &Rig.AddComponent<CamShake>();
    // The shake works on the combat camera, so this has to come after that shot is built.
    Mode.CamShake->CombatCam = Mode.CamFOV->MainCombatCam;

    Object& Ray = Object::Create("TransparentRay", &Rig.GetTransform());
    Ray.SetActive(false);
    Mode.CamTransparentRay = &Ray.AddComponent<CamTransparentRay>();
}

}  // namespace Gorvane::Content
