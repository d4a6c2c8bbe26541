/*
 * Checks that ad offers made while another ad is open are still answered, once each.
 */
#include "ui/screens/AdOffer.h"

#include "tests/support/GameFixture.h"
#include "ui/screens/lobby/UILobby.h"

#include <gmock/gmock.h>

namespace Gorvane {
namespace {

using AdOfferTest = GameFixture;

TEST_F(AdOfferTest, AnOfferTakenWhileAnotherAdIsOpenIsAnsweredOnce) {
    Boot();
    WaitForAds();
    std::vector<std::string> Answers;
    const auto Record = [&](bool bRewarded) { Answers.push_back(bRewarded ? "paid" : "unpaid"); };
    AdOffer::ShowRewarded(Lobby(), "first", Record);
    AdOffer::ShowRewarded(Lobby(), "second", Record);
    AdOffer::ShowInterstitial(Lobby(), "third", [&] { Answers.push_back("skipped"); });
    Advance(2);
    // The order matters: the two later offers are turned down while the first ad is open, and
    // "paid" follows when it ends.
    EXPECT_THAT(Answers, testing::ElementsAre("unpaid", "skipped", "paid"));
}

}  // namespace
}  // namespace Gorvane
