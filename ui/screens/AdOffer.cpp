/*
 * Puts rewarded ads and interstitials through one helper, Request, which turns the ad service's
 * answer into a single callback. The overloads that lock a control only wrap that callback before
 * passing it on. A refusal is reported from inside the call, so a callback can run before the
 * function that took it returns.
 */
#include "ui/screens/AdOffer.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"
#include "match/instance/GameInstance.h"

#include <memory>
#include <utility>

using namespace Engine;

namespace Gorvane::AdOffer {
namespace {

using FDispatch = bool (*)(Object*, const Brenvik::AdCallback&, const std::string&);

bool Request(FDispatch Dispatch, Component& Owner, const std::string& Placement, FResultCallback OnFinish) {
    // A request made while another ad is open is both called back and refused.
    const auto Pending = std::make_shared<FResultCallback>(std::move(OnFinish));
    // Copies of Finish share the one Pending function, so the first call uses it up and later ones
    // find it empty.
    const auto Finish = [Alive = Ref(&Owner), Pending](bool bSuccess) {
        if (Alive && *Pending) {
            // Emptied before it is called, so that a callback that leads back here is not run
            // twice.
            std::exchange(*Pending, nullptr)(bSuccess);
        }
    };
    const bool bShown = Dispatch(&Owner.GetObject(), Finish, Placement);
    if (!bShown) {
        Finish(false);
    }
    return bShown;
}

// Locks the control now, and gives a callback that unlocks it before it calls OnFinish.
template <class TControl>
FResultCallback LockUntil(TControl& Control, FResultCallback OnFinish) {
    Control.bInteractable = false;
    return [Locked = Ref(&Control), OnFinish = std::move(OnFinish)](bool bRewarded) {
        if (Locked) {
            Locked->bInteractable = true;
        }
        // Comes after the unlocking, so that OnFinish can lock the control again.
        OnFinish(bRewarded);
    };
}

}  // namespace

bool ShowRewarded(Component& Owner, const std::string& Placement, FResultCallback OnFinish) {
    return Request(GameInstance::ShowRewardedWithSubstitution, Owner, Placement, std::move(OnFinish));
}

bool ShowRewarded(Component& Owner, Selectable& Locked, const std::string& Placement, FResultCallback OnFinish) {
    // The control is locked while this argument is built, before the ad is requested; a refusal
    // unlocks it before this returns.
    return ShowRewarded(Owner, Placement, LockUntil(Locked, std::move(OnFinish)));
}

bool ShowRewarded(Component& Owner, CanvasGroup& Locked, const std::string& Placement, FResultCallback OnFinish) {
    return ShowRewarded(Owner, Placement, LockUntil(Locked, std::move(OnFinish)));
}

void ShowInterstitial(Component& Owner, const std::string& Placement, std::function<void()> Then) {
    Request(GameInstance::ShowInterWithSubstitution, Owner, Placement, [Then = std::move(Then)](bool) { Then(); });
}

Tween RevealSkipControl(Transform& Control, float Delay, float Duration) {
    // With the defaults the control appears after 2 seconds and reaches full size at 2.5.
    return Tweens::Scale(Control, 1, Duration).SetDelay(Delay).SetClock(EClock::Unscaled).OnStart([&Control] {
        Control.GetObject().SetActive(true);
    });
}

}  // namespace Gorvane::AdOffer
