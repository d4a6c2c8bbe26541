/*
 * Snaps its object to the followed transform plus the offset on each update.
 */
#include "match/hero/Follower.h"

namespace Gorvane {

void Follower::Update() {
    if (FollowMe) {
        GetTransform().SetPosition(FollowMe->GetPosition() + FollowOffset);
    }
}

void Follower::OnDisable() {
    FollowMe = nullptr;
}

}  // namespace Gorvane
