/*
 * Checks when the rating offer appears, what each answer stores and how long it holds back the
 * next offer. The tests need only the controller and a canvas, not the game. They go through
 * Offer, which asks and waits a second, or through Answer, which also taps a button and expects
 * the popup to be gone. Stored answers outlive Relaunch, so a test can move the clock and ask
 * again as a later session would.
 */
#include "content/services/ServiceObjects.h"
#include "content/ui/UiKit.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Finger.h"
#include "foundation/persistence/Persistence.h"
#include "platform/review/SimulatedStoreReview.h"
#include "services/rateus/RateUsCTR_VORKA.h"
#include "services/rateus/UIRateUs.h"

#include <gmock/gmock.h>

namespace Larkspur {
namespace {

using namespace Engine;
using namespace testing;
using Platform::SimulatedStoreReview;

constexpr double Day = 24 * 3600;

struct RateUsTest : Test, Harness {
    RateUsTest() { Relaunch(); }

    void Relaunch() {
        // Everything below is built again after each restart, and Controller is pointed at the new
        // object.
        Restart();
        Gorvane::Content::RegisterServiceTemplates();
        Controller = &Gorvane::Content::AddRateUs(Object::Create("Game"));
        Controller->RateUsPanelParent = &Gorvane::Content::UiKit::AddMainCanvas().GetTransform();
    }

    // Whether the offer brings up the popup.
    bool Offer(int OpenedSkinIdx = 1, float OpenedSkinPercent = 0) {
        // The default arguments pass the progress rule, so a plain Offer() depends only on the
        // stored answer and its date.
        Controller->ShowRateUs(OpenedSkinIdx, true, OpenedSkinPercent);
        Advance(1);
        return Finger::CanTap("RateUsYesButton");
    }

    void Answer(std::string_view ButtonName) {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(Offer());
        ASSERT_TRUE(Finger::Tap(ButtonName));
        Advance(1);
        EXPECT_EQ(Object::FindFirstOfType<UIRateUs>(EInactive::Include), nullptr);
    }

    Engine::Ref<RateUsController> Controller;
};

TEST_F(RateUsTest, AsksOnlyAfterAnUnlockOrPastHalfWayToOne) {
    struct FCase {
        int Index;
        float Percent;
        bool bAsked;
    };
    // At index 0 the progress must exceed one half: 0.5 is refused and 0.51 is asked. Index 1 is
    // asked even at 0.
    for (const FCase& Case : {FCase{0, 0, false}, FCase{0, 0.5f, false}, FCase{0, 0.51f, true}, FCase{1, 0, true}}) {
        Relaunch();
        EXPECT_EQ(Offer(Case.Index, Case.Percent), Case.bAsked) << Case.Index << " " << Case.Percent;
    }
}

TEST_F(RateUsTest, NoAndCloseAskAgainAfterThreeDays) {
    for (const char* ButtonName : {"RateUsNoButton", "CloseButton"}) {
        SCOPED_TRACE(ButtonName);
        // With a local time five hours off, the comparison below holds only if the stamp is
        // written in UTC.
        Clock::SetUtcOffset(5 * 3600);
        Answer(ButtonName);
        EXPECT_EQ(Controller->GetRateUsResult(), -1);
        EXPECT_EQ(SimulatedStoreReview::Get().Requests, 0);
        // The stamp is taken at the tap and Answer waits one second after it, hence the second
        // taken off.
        EXPECT_EQ(Persistence::GetEncrypted("RateUsLastShow", std::string()),
                  DateText::Format(Clock::UtcNow().AddSeconds(-1), "MM/dd/yyyy HH:mm:ss"));

        Relaunch();
        // Counted from the stamp, Answer has used 1 second, so this offer comes at three days less
        // 2 seconds and is refused. Offer itself takes 1 second and the advance below another,
        // which makes exactly three days. The next offer, in the second round or after the loop,
        // must then appear.
        Clock::Advance(3 * Day - 3);
        EXPECT_FALSE(Offer());
        Clock::Advance(1);
    }
    EXPECT_TRUE(Offer());
}

TEST_F(RateUsTest, AMissingOrUnreadableStampCountsAsElapsed) {
    Persistence::SaveEncrypted("RateUsResult", -1);
    EXPECT_TRUE(Offer());
    Relaunch();
    // This text lacks the seconds and the slashes of the stored format, so no date can be read
    // from it.
    Persistence::SaveEncrypted("RateUsLastShow", std::string("15.01.2024 12:00"));
    EXPECT_TRUE(Offer());
}

TEST_F(RateUsTest, YesOpensTheReviewAndIsFinalWhateverTheStoreSays) {
    struct FCase {
        int RequestError, LaunchError, Launches;
        std::vector<std::string> Errors;
    };
    // An error on the request stops before the launch, so nothing is launched. An error on the
    // launch comes after it has been counted, so one remains.
    for (const FCase& Case :
         {FCase{0, 0, 1, {}}, FCase{3, 0, 0, {"Store review error: 3"}}, FCase{0, 4, 1, {"Store review error: 4"}}}) {
        // Replaces the final yes of the previous round, which would keep the popup from appearing.
        Persistence::SaveEncrypted("RateUsResult", 0);
        ClearLog();
        SimulatedStoreReview::Get().RequestErrorCode = Case.RequestError;
        SimulatedStoreReview::Get().LaunchErrorCode = Case.LaunchError;
        Answer("RateUsYesButton");
        EXPECT_EQ(SimulatedStoreReview::Get().Launches, Case.Launches);
        EXPECT_EQ(GetErrors(), Case.Errors);

        Relaunch();
        // Far beyond the three days that a no lasts, so only a final answer can still hold the
        // offer back.
        Clock::Advance(365 * Day);
        EXPECT_FALSE(Offer());
    }
}

TEST_F(RateUsTest, AFailedLoadShowsNothingAndStoresNoAnswer) {
    Controller->UIInfoPanelRef = "UI/Missing.prefab";
    EXPECT_FALSE(Offer());
    // There must be no record at all, as a stored no would put off the next offer although the
    // player saw nothing.
    EXPECT_FALSE(Persistence::HasRecord("RateUsResult"));
}

}  // namespace
}  // namespace Larkspur
