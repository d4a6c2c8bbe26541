/*
 * Picks spawn points and random positions in the arena, and in Arcade brings broken props back
 * while the camera is not looking. The subscriptions made by SubscribeToBreakEvents put a prop on
 * a waiting list when it has finished breaking. A repeating routine, started by OnStartGame, goes
 * through that list, revives the props that are off screen and leaves the others for the next
 * pass.
 */
#include "match/arena/Environment.h"

#include "engine/core/Random.h"
#include "foundation/util/ExtensionMethods.h"
#include "foundation/util/Helpers.h"
#include "match/arena/Breakable.h"
#include "match/instance/GameInstance.h"

using namespace Engine;
using Larkspur::ExtensionMethods;

namespace Gorvane {

Vec3 Environment::GetPlayerPosition() const {
    return PickPoint(PlayerSpawnPointsParent);
}

Vec3 Environment::GetSpawnPoint() const {
    return PickPoint(SpawnPointsParent);
}

Vec3 Environment::PickPoint(const Transform* Parent) const {
    const Transform* Point = Parent ? ExtensionMethods::Random(Parent->GetChildren()) : nullptr;
    return (Point ? *Point : GetTransform()).GetPosition();
}

Vec3 Environment::GetRandomPos() {
    return {Random::Range(AreaMin.x, AreaMax.x), Random::Range(AreaMin.y, AreaMax.y), 0};
}

Routine Environment::SubscribeToBreakEvents() {
    if (!BreakablesParent) {
        co_return;
    }
    const auto Found = BreakablesParent->GetComponentsInChildren<Breakable>();
    AllBreakables.assign(Found.begin(), Found.end());

    // The routine runs on the match controller, which may outlive this component.
    const Ref<Environment> Self = this;
    co_await NextFrame();
    // The component may have gone during the wait, so no member may be touched before this check.
    if (!Self) {
        co_return;
    }
    for (Breakable* Prop : AllBreakables) {
        if (Prop) {
            Prop->OnBreakCompleteEvent.Add(this, [this](Breakable& Done) { OnBreakCompleteEvent(Done); });
        }
    }
}

void Environment::OnBreakCompleteEvent(Breakable& BreakableObj) {
    ToReconstructList.emplace_back(&BreakableObj);
}

void Environment::OnStartGame() {
    // The IsRunning check keeps a repeated start from setting a second loop to work on the same
    // list.
    if (GameInstance::SelectedGameMode == EGameMode::ARCADE && IsActiveAndEnabled() && !m_Rebuild.IsRunning()) {
        m_Rebuild = StartRoutine(Rebuild());
    }
}

// Deactivating the environment ends it.
Routine Environment::Rebuild() {
    // Delay is read once here, so a new value counts only from the next start of the routine.
    const WaitForSeconds Pause = Helpers::GetWaitForSecondsRealTime(Delay);
    while (true) {
        ReviveUnseen();
        co_await Pause;
    }
}

void Environment::ReviveUnseen() {
    const Camera* Cam = Helpers::Camera();
    for (Ref<Breakable>& Prop : ToReconstructList) {
        if (Prop && !ExtensionMethods::IsOnScreen(Cam, Prop->GetTransform().GetPosition(), CameraViewOffset.x,
                                                  CameraViewOffset.y)) {
            // The entry is emptied here and erased after the loop, because erasing it now would
            // upset the iteration. Entries whose prop has been destroyed go the same way.
            std::exchange(Prop, nullptr)->HandleRevive();
        }
    }
    std::erase_if(ToReconstructList, [](const Ref<Breakable>& Prop) { return !Prop; });
}

}  // namespace Gorvane
