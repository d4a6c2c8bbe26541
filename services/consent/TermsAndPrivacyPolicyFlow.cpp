#include "services/consent/TermsAndPrivacyPolicyFlow.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Canvas.h"
#include "services/analytics/FirebaseComp.h"
#include "services/consent/UITermsPanel.h"

#include <memory>
#include <utility>

namespace Brenvik {

using namespace Engine;
using namespace Platform;

namespace {

EConsentStatus GetStatus() {
    return IConsentService::Get().GetConsentStatus();
}

std::string WithStatus(const std::string& Text) {
    return "[Brenvik] " + Text + ": " + ToString(GetStatus());
}

}  // namespace

bool TermsAndPrivacyPolicyFlow::GetBrenvikTermsAcceptedFlag() {
    return Prefs::GetInt(TermsAcceptedKey) != 0;
}

void TermsAndPrivacyPolicyFlow::SetBrenvikTermsAcceptedFlag(bool bAccepted) {
    Prefs::SetInt(TermsAcceptedKey, bAccepted ? 1 : 0);
}

void TermsAndPrivacyPolicyFlow::StartFlow() {
    StartRoutine(GatherConsent());
}

void TermsAndPrivacyPolicyFlow::BrenvikTermsAndPrivacyPolicyFlow() {
    Log::Warning(WithStatus("own terms flow"));
    if (GetStatus() == EConsentStatus::Obtained) {
        // The player answered the consent form in an earlier run, and that answer stands.
        SetBrenvikTermsAcceptedFlag(true);
        ConsentAcceptRoutine(IConsentService::Get().HasUserConsented());
    } else if (GetBrenvikTermsAcceptedFlag()) {
        ConsentAcceptRoutine(true);
    } else {
        ShowBrenvikTermsPanel();
    }
}

void TermsAndPrivacyPolicyFlow::ShowBrenvikTermsPanel() {
    Transform* Parent = m_termsPanelParentCanvas;
    if (const Canvas* First = Parent ? nullptr : Object::FindFirstOfType<Canvas>()) {
        Parent = &First->GetTransform();
    }
    if (m_termsPanelPrefab) {
        m_brenvikTermsPanel = Object::Instantiate(m_termsPanelPrefab, Parent).GetComponent<UITermsPanel>();
    }
    if (!m_brenvikTermsPanel) {
        Log::Error("[Brenvik] There is no terms panel to show: going on without consent");
        ConsentAcceptRoutine(false);
        return;
    }
    ToggleSubsToBrenvikTermsPanelResult(true);
}

void TermsAndPrivacyPolicyFlow::ToggleSubsToBrenvikTermsPanelResult(bool bOn) {
    if (!m_brenvikTermsPanel) {
        return;
    }
    if (bOn) {
        m_brenvikTermsPanel->e_onAcceptResult.Add(this, &TermsAndPrivacyPolicyFlow::BrenvikTermsOnAcceptResultEvent);
    } else {
        m_brenvikTermsPanel->e_onAcceptResult.Remove(this);
    }
}

void TermsAndPrivacyPolicyFlow::BrenvikTermsOnAcceptResultEvent() {
    ToggleSubsToBrenvikTermsPanelResult(false);
    SetBrenvikTermsAcceptedFlag(true);
    FirebaseComp::SetConsentValues(true);
    ConsentAcceptRoutine(true);
}

void TermsAndPrivacyPolicyFlow::ConsentAcceptRoutine(bool bHasConsent) {
    Log::Warning(WithStatus("consent settled"));
    SendFlowResultEvent(bHasConsent);
}

Routine TermsAndPrivacyPolicyFlow::GatherConsent() {
    const double Deadline = Time::UnscaledTime() + ServiceTimeoutSeconds;
    co_await WaitUntil([Deadline] { return FirebaseComp::HasFinishedStarting() || Time::UnscaledTime() >= Deadline; });
    Log::Info(WithStatus("gather consent"));
    const FAnswer Answer = OnAnswer("[Brenvik] consent response", &TermsAndPrivacyPolicyFlow::ShowConsentForm);
    IConsentService::Get().UpdateConsentInformation(Answer);
    StartRoutine(FailAfterTimeout(Answer));
}

IConsentService::Callback TermsAndPrivacyPolicyFlow::OnAnswer(const char* LogText, FStep NextStep) {
    const auto bAnswered = std::make_shared<bool>(false);
    return [Flow = Ref(this), bAnswered, LogText, NextStep](const std::optional<std::string>& Error) {
        if (!Flow || std::exchange(*bAnswered, true)) {
            return;
        }
        Log::Info(LogText);
        if (Error) {
            Log::Error(*Error);
            Flow->BrenvikTermsAndPrivacyPolicyFlow();
        } else {
            (*Flow.*NextStep)();
        }
    };
}

Routine TermsAndPrivacyPolicyFlow::FailAfterTimeout(FAnswer Answer) {
    co_await WaitForSeconds(ServiceTimeoutSeconds, EClock::Unscaled);
    co_await WaitWhile([] { return IConsentService::Get().IsFormOnScreen(); });
    Answer("[Brenvik] The consent service did not answer");
}

void TermsAndPrivacyPolicyFlow::ShowConsentForm() {
    const FAnswer Answer =
        OnAnswer("[Brenvik] on consent information state updated", &TermsAndPrivacyPolicyFlow::OnConsentFormEnded);
    IConsentService::Get().LoadAndShowFormIfRequired(Answer);
    StartRoutine(FailAfterTimeout(Answer));
}

void TermsAndPrivacyPolicyFlow::OnConsentFormEnded() {
    if (GetStatus() == EConsentStatus::NotRequired) {
        BrenvikTermsAndPrivacyPolicyFlow();
    } else {
        ConsentAcceptRoutine(IConsentService::Get().HasUserConsented());
    }
}

}  // namespace Brenvik
