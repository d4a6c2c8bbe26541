#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "platform/consent/IConsentService.h"

namespace Brenvik {

class UITermsPanel;

// Settles the player's consent before any ad or analytics service starts: through the consent service's form where
// one is required, otherwise through the game's own terms panel, which needs accepting only once.
class TermsAndPrivacyPolicyFlow final : public Engine::Behaviour {
public:
    static constexpr const char* TermsAcceptedKey = "UserAcceptTerms";
    // The game's start waits for this step, so the step waits no longer than this for any one answer of a service.
    // Only the player may take longer.
    static constexpr double ServiceTimeoutSeconds = 10;

    // The result: whether the player consents.
    Engine::Event<bool> e_onTermsAccepted;
    Engine::Template m_termsPanelPrefab;
    // When unset, the scene's first canvas.
    Engine::Ref<Engine::Transform> m_termsPanelParentCanvas;

    static bool GetBrenvikTermsAcceptedFlag();
    static void SetBrenvikTermsAcceptedFlag(bool bAccepted);

    void StartFlow();
    void SendFlowResultEvent(bool bHasConsent) { e_onTermsAccepted.Raise(bHasConsent); }

    void BrenvikTermsAndPrivacyPolicyFlow();
    void ShowBrenvikTermsPanel();
    void ToggleSubsToBrenvikTermsPanelResult(bool bOn);
    void BrenvikTermsOnAcceptResultEvent();
    void ConsentAcceptRoutine(bool bHasConsent);

private:
    using FStep = void (TermsAndPrivacyPolicyFlow::*)();
    using FAnswer = Platform::IConsentService::Callback;

    Engine::Routine GatherConsent();
    // A callback for the consent service that logs the answer, then takes the next step or, after an error, the own
    // terms flow. Only its first call counts.
    FAnswer OnAnswer(const char* LogText, FStep NextStep);
    Engine::Routine FailAfterTimeout(FAnswer Answer);
    void ShowConsentForm();
    void OnConsentFormEnded();

    Engine::Ref<UITermsPanel> m_brenvikTermsPanel;
};

}  // namespace Brenvik
