/*
 * Walks from the launch through the terms, the lobby and a match to its end, and at each stop
 * searches the visible labels for localisation ids that were never replaced by a text. The list of
 * offending labels is compared with an empty one, so a failure prints them.
 */
#include "engine/core/World.h"
#include "engine/ui/Finger.h"
#include "engine/ui/Text.h"
#include "platform/consent/SimulatedConsentService.h"
#include "tests/support/GameFixture.h"

#include <gmock/gmock.h>

namespace Gorvane {
namespace {

using namespace Engine;
using testing::IsEmpty;

struct ShownTextsTest : GameFixture {
    // The localisation ids that the player can read on screen.
    std::vector<std::string> FindShownIds() {
        Step();  // labels that have just appeared localise themselves
        std::vector<std::string> Ids;
        for (const auto& Each : World::Get().GetObjects()) {
            const Text* Label = Each->GetComponent<Text>();
            // The marker is searched for anywhere in the text, so an id inside a longer label
            // counts too. Inactive labels are passed over, as the player cannot see them.
            if (Label && Each->IsActiveInHierarchy() && Label->GetText().find("SID_") != std::string::npos) {
                Ids.push_back(Label->GetText());
            }
        }
        return Ids;
    }
};

TEST_F(ShownTextsTest, NoScreenFromTheLaunchToTheEndOfAMatchShowsAnId) {
    Platform::SimulatedConsentService::Get().bConsentRequired = false;
    Launch();
    WaitFor("the terms", [] { return Finger::CanTap("AcceptTermsButton"); });
    EXPECT_THAT(FindShownIds(), IsEmpty());
    Tap("AcceptTermsButton");
    WaitForLobby();
    EXPECT_THAT(FindShownIds(), IsEmpty());
    StartMatch();
    ClearTheField();
    EXPECT_THAT(FindShownIds(), IsEmpty());
    RunOutTheClock();
    EXPECT_THAT(FindShownIds(), IsEmpty());
}

}  // namespace
}  // namespace Gorvane
