/*
 * Decides whether the player may be asked for a rating, opens the popup and stores the answer.
 * ShowRateUs goes through the condition and the saved result to the panel, which is made
 * asynchronously and then given its click handlers. Those handlers save the answer and close the
 * popup through UIRateUsInstance. A yes also starts the platform's review flow, while a no and a
 * close count the same.
 */
#include "services/rateus/RateUsController.h"

#include "engine/assets/AssetLoader.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "foundation/persistence/Persistence.h"
#include "platform/review/IStoreReview.h"
#include "services/rateus/UIRateUs.h"

#include <fmt/core.h>

namespace Larkspur {

using namespace Engine;
using Platform::IStoreReview;

namespace {

bool LogIfError(int ErrorCode) {
    if (ErrorCode != 0) {
        Log::Error(fmt::format("Store review error: {}", ErrorCode));
    }
    return ErrorCode != 0;
}

// A click listener that does nothing once the controller is gone.
UIRateUs::Callback Bind(Ref<RateUsController> Controller, void (RateUsController::*Handler)()) {
    return [Controller = std::move(Controller), Handler] {
        if (Controller) {
            (*Controller.*Handler)();
        }
    };
}

}  // namespace

void RateUsController::ShowRateUs(int IntParam, bool BoolParam, float FloatParam) {
    if (!ShowRateUsCondition(IntParam, BoolParam, FloatParam)) {
        return;
    }
    const int Result = GetRateUsResult();
    // A saved yes matches neither side, so it ends the asking here. The delay matters only after a
    // no: with the default of 259200 seconds, a refusal 200000 seconds ago still keeps the popup
    // away.
    if (Result == NeverAnswered || (Result == AnsweredNo && IsRateUsDelayElapsed())) {
        ShowRateUsPanel();
    }
}

int RateUsController::GetRateUsResult() const {
    return Persistence::GetEncrypted(RateUsResultSaveKey, NeverAnswered);
}

bool RateUsController::IsRateUsDelayElapsed() const {
    const auto LastShow =
        DateText::ParseExact(Persistence::GetEncrypted(RateUsLastShow, std::string()), Persistence::DTFormatSec);
    // When no time can be parsed, the delay counts as elapsed.
    return !LastShow || Clock::UtcNow().SecondsSince(*LastShow) >= RateUsDelaySec;
}

void RateUsController::ReRateUsRoutine() {
    if (IsRateUsDelayElapsed()) {
        ShowRateUsPanel();
    }
}

void RateUsController::PlatformNativeRateUs() {
    StartRoutine(AskUserForReview());
}

Routine RateUsController::AskUserForReview() {
    const std::optional<Platform::FReviewRequest> Request = co_await IStoreReview::Get().RequestReviewFlow();
    // The launch needs the Info that the request delivers, so a failed request ends the flow here.
    if (LogIfError(Request->ErrorCode)) {
        co_return;
    }
    const std::optional<int> LaunchError = co_await IStoreReview::Get().LaunchReviewFlow(Request->Info);
    LogIfError(*LaunchError);
}

void RateUsController::Spawn(const std::string& Address, std::function<void(Panel*)> OnSpawned) {
    StartTask(SpawnTask(Address, std::move(OnSpawned)));
}

void RateUsController::OnYesClick() {
    Persistence::SaveEncrypted(RateUsResultSaveKey, AnsweredYes);
    PlatformNativeRateUs();
    ClosePopup();
}

void RateUsController::OnNoClick() {
    Postpone();
}

void RateUsController::OnCloseClick() {
    Postpone();
}

bool RateUsController::ShowRateUsCondition(int /*IntParam*/, bool /*BoolParam*/, float /*FloatParam*/) const {
    return true;
}

void RateUsController::ShowRateUsPanel() {
    Spawn(UIInfoPanelRef, [this](Panel* Spawned) {
        if (auto* Popup = dynamic_cast<UIRateUs*>(Spawned)) {
            Popup->Toggle(true, Bind(this, &RateUsController::OnYesClick), Bind(this, &RateUsController::OnNoClick),
                          Bind(this, &RateUsController::OnCloseClick));
        }
    });
}

Task<> RateUsController::SpawnTask(std::string Address, std::function<void(Panel*)> OnSpawned) {
    const std::optional<Ref<Object>> Spawned = co_await AssetLoader::InstantiateAsync(Address, RateUsPanelParent);
    if (const Object* Root = Spawned.value_or(nullptr)) {
        // Set before the callback runs, so that ClosePopup can reach the popup by the time its
        // buttons have listeners.
        UIRateUsInstance = Root->GetComponent<UIRateUs>();
        OnSpawned(Root->GetComponent<Panel>());
    }
}

void RateUsController::Postpone() {
    // Held over both saves because they belong together: AnsweredNo is what makes ShowRateUs look
    // at the saved time.
    const Prefs::Batch Together;
    Persistence::SaveEncrypted(RateUsResultSaveKey, AnsweredNo);
    Persistence::SaveEncrypted(RateUsLastShow, DateText::Format(Clock::UtcNow(), Persistence::DTFormatSec));
    ClosePopup();
}

void RateUsController::ClosePopup() {
    if (UIRateUsInstance) {
        UIRateUsInstance->Toggle(false);
    }
}

}  // namespace Larkspur
