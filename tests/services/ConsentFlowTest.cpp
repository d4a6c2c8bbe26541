/*
 * Plays the start of the game through its consent stage and checks which answer reaches the
 * mediation and when the ads manager becomes ready. Either the simulated consent service shows a
 * form whose answer is passed on, or the terms panel waits for a tap on its accept button, which
 * stores UserAcceptTerms. Delays and failures are scripted on the simulated services before
 * Launch, and time is then advanced just short of and just past the expected moment. Restart keeps
 * the stored acceptance, but the scripts are run again after it.
 */
#include "content/ui/UiKit.h"
#include "engine/assets/AssetFiles.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Finger.h"
#include "platform/browser/SimulatedBrowser.h"
#include "services/consent/TermsAndPrivacyPolicyFlow.h"
#include "services/consent/UITermsPanel.h"
#include "services/consent/UIUMPSettingsButton.h"
#include "tests/services/ServicesFixture.h"

namespace Brenvik {
namespace {

using namespace Engine;
using namespace Platform;
using namespace testing;
namespace UiKit = Gorvane::Content::UiKit;

struct ConsentFlowTest : ServicesFixture {
    static UITermsPanel* Panel() { return Object::FindFirstOfType<UITermsPanel>(); }
};

TEST_F(ConsentFlowTest, TheFormsAnswerIsTheOnePassedOn) {
    for (const bool bConsents : {true, false}) {
        Reinstall();
        Consent().bUserConsents = bConsents;
        // Long enough to show that nothing else starts while the form is open: at 59 seconds
        // neither mediation nor attribution may have been started.
        Consent().FormSeconds = 60;
        Launch();
        Advance(59, 0.1);
        EXPECT_FALSE(AdsManager::Ready());
        EXPECT_EQ(Mediation().InitAttempts + Attribution().Starts, 0);

        ASSERT_TRUE(RunUntil(AdsManager::Ready, 2));
        EXPECT_EQ(Mediation().Consent, bConsents);
        EXPECT_THAT(Backend().Consent, IsEmpty()) << "the consent service's own answer governs";
        EXPECT_EQ(Panel(), nullptr);
        EXPECT_THAT(GetErrors(), IsEmpty());
    }
}

TEST_F(ConsentFlowTest, WithoutAFormTheTermsPanelIsShownUntilAcceptedOnce) {
    struct FCase {
        const char* Name;
        void (*Script)();
        std::vector<std::string> Errors;
        std::size_t BackendEntries;
    };
    // The back end gets three entries in each case but the failing form, where it gets none
    // although the tap sets the mediation's consent.
    const FCase Cases[] = {{"not required", [] { Consent().bConsentRequired = false; }, {}, 3},
                           {"update error", [] { Consent().UpdateError = "no update"; }, {"no update"}, 3},
                           {"form error", [] { Consent().FormError = "no form"; }, {"no form"}, 0},
                           {"offline", [] { SetOnline(false); }, {"No connection"}, 3}};
    for (const FCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        Reinstall();
        Case.Script();
        Launch();
        Advance(20, 0.1);
        EXPECT_FALSE(AdsManager::Ready());
        EXPECT_FALSE(Prefs::HasKey("UserAcceptTerms"));
        EXPECT_EQ(GetErrors(), Case.Errors);

        ASSERT_TRUE(Finger::Tap("AcceptTermsButton"));
        EXPECT_TRUE(AdsManager::Ready());
        EXPECT_EQ(Prefs::GetInt("UserAcceptTerms"), 1);
        EXPECT_EQ(Mediation().Consent, true);
        EXPECT_THAT(Backend().Consent, AllOf(SizeIs(Case.BackendEntries), Each(Pair(_, true))));
        Step();
        EXPECT_EQ(Panel(), nullptr);

        Restart();
        // The same obstacle is back after the restart, so only the stored acceptance can keep the
        // panel away.
        Case.Script();
        LaunchUntilReady();
        EXPECT_EQ(Panel(), nullptr);
        EXPECT_EQ(Mediation().Consent, true);
    }
}

TEST_F(ConsentFlowTest, ASilentServiceGivesWayToTheTermsPanelAndItsLateAnswerIsIgnored) {
    for (const auto Delay : {&SimulatedConsentService::UpdateSeconds, &SimulatedConsentService::FormLoadSeconds}) {
        Reinstall();
        Consent().bConsentRequired = false;
        Consent().*Delay = 20;
        Launch();
        // The delayed answer needs 20 seconds. At 9.9 the service is still being waited for, and
        // by 10.4 the panel has taken over.
        Advance(9.9);
        EXPECT_EQ(Panel(), nullptr);
        Advance(0.5);
        ASSERT_TRUE(Finger::Tap("AcceptTermsButton"));
        EXPECT_TRUE(AdsManager::Ready());

        // The late answer falls within these 30 seconds and must not settle consent a second time.
        Advance(30, 0.1);
        EXPECT_EQ(CountLogs("[Brenvik] consent settled"), 1);
        EXPECT_THAT(GetErrors(), ElementsAre("[Brenvik] The consent service did not answer"));
    }
}

TEST_F(ConsentFlowTest, AnAnswerChangedInThePrivacyOptionsIsPassedOn) {
    LaunchUntilReady();
    for (const bool bConsents : {false, true}) {
        AdsManager::ShowCMPFlow();
        // The answer changes after the options have been opened and must reach the mediation
        // within the next step.
        Consent().bUserConsents = bConsents;
        Step();
        EXPECT_EQ(Mediation().Consent, bConsents);
    }
}

TEST_F(ConsentFlowTest, AnEarlierRefusalStandsWhenTheServiceFails) {
    Consent().Status = EConsentStatus::Obtained;
    Consent().bUserConsents = false;
    Consent().UpdateError = "no update";
    LaunchUntilReady();
    EXPECT_EQ(Mediation().Consent, false);
    // The key can be 1 although consent is refused, so it must not be read as consent to
    // advertising.
    EXPECT_EQ(Prefs::GetInt("UserAcceptTerms"), 1);
}

TEST_F(ConsentFlowTest, TheStartSurvivesBrokenSurroundings) {
    struct FCase {
        const char* Name;
        void (*Script)();
        double LimitSeconds;
    };
    // The silent back end would need 1e6 seconds, so only giving up on it lets the game start; it
    // gets 11 seconds where the others get 1. The 7 is a number where a text belongs.
    const FCase Cases[] = {
        {"back end unavailable", [] { Backend().DependencyStatus = "disabled"; }, 1},
        {"back end silent", [] { Backend().CheckSeconds = 1e6; }, 11},
        {"no settings", [] { AssetFiles::Override("resources/BrenvikCustomSettings.json", std::nullopt); }, 1},
        {"malformed settings", [] { OverrideSetting("levelPlayKey", "7"); }, 1}};
    for (const FCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        Reinstall();
        Case.Script();
        Launch();
        EXPECT_TRUE(RunUntil(AdsManager::Ready, Case.LimitSeconds));
        EXPECT_THAT(GetErrors(), Not(IsEmpty()));
    }
}

TEST_F(ConsentFlowTest, ConsentIsGatheredOnlyAfterTheBackEndHasStarted) {
    Backend().CheckSeconds = 5;
    Launch();
    Advance(4.9);
    EXPECT_EQ(CountLogs("[Brenvik] gather consent: "), 0);
    EXPECT_TRUE(RunUntil(AdsManager::Ready, 0.5));
    EXPECT_TRUE(Backend().bAppCreated && Backend().bCollectionEnabled);
}

TEST_F(ConsentFlowTest, WithoutATermsPanelTheGameStartsWithoutConsent) {
    Consent().bConsentRequired = false;
    LaunchUntilReady(
        [](Object& AdsObject) { AdsObject.GetComponent<TermsAndPrivacyPolicyFlow>()->m_termsPanelPrefab = {}; });
    EXPECT_EQ(Mediation().Consent, false);
    EXPECT_THAT(Backend().Consent, AllOf(SizeIs(3), Each(Pair(_, false))));
    // A missing panel isn't stored as an acceptance.
    EXPECT_FALSE(Prefs::HasKey("UserAcceptTerms"));
}

TEST_F(ConsentFlowTest, ThePanelsLinksOpenThePolicyAndAcceptNothing) {
    Consent().bConsentRequired = false;
    Launch();
    Advance(1);
    EXPECT_TRUE(Finger::Tap("PrivacyPolicyButton"));
    EXPECT_TRUE(Finger::Tap("TermsOfUseButton"));
    // Both buttons open the same link.
    EXPECT_THAT(SimulatedBrowser::Get().OpenedUrls, ElementsAre(Panel()->PrivacyLink, Panel()->PrivacyLink));
    EXPECT_FALSE(AdsManager::Ready());
}

TEST_F(ConsentFlowTest, ThePrivacyButtonShowsOnlyWhereOptionsAreRequired) {
    Prefs::SetInt("UserAcceptTerms", 1);
    for (const bool bRequired : {false, true}) {
        Restart();
        Consent().bConsentRequired = bRequired;
        Consent().PrivacyOptionsError = "closed";
        // Without a running manager this must do nothing; an early opening would show up in the
        // count of options shown and as a further error.
        AdsManager::ShowCMPFlow();
        LaunchUntilReady();
        UiKit::AddButton(UiKit::AddCanvas("Settings"), "Privacy", {.Size = {200, 100}})
            .GetObject()
            .AddComponent<UIUMPSettingsButton>();

        EXPECT_EQ(Finger::Tap("Privacy"), bRequired);
        Step();
        EXPECT_EQ(Consent().PrivacyOptionsShown, bRequired ? 1 : 0);
    }
    EXPECT_THAT(GetErrors(), ElementsAre("OnPrivacyOptionsFormDissmissed error: closed"));
}

}  // namespace
}  // namespace Brenvik
