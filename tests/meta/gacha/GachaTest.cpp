/*
 * Checks how reward boxes are drawn from: by weight, within amount bounds, and with missing,
 * empty, extreme or partly null configs. InitBox loads a single box named "Box", and each test
 * then opens it and looks at the rewards and the log. In a box entry Amount and MaxAmount are the
 * bounds of the draw, not an amount and its cap.
 */
#include "meta/gacha/Gacha.h"

#include "engine/assets/Json.h"
#include "engine/testing/Harness.h"

#include <gmock/gmock.h>

#include <climits>
#include <map>
#include <set>

namespace Larkspur {
namespace {

using namespace Engine;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

struct GachaTest : testing::Test, Harness {
    void InitBox(std::vector<GachaItem> Rewards) { Subject.Init({{}, {{"Box", std::move(Rewards)}}, {}}); }

    // Base classes are built before members, so the harness is already up when this object is
    // created.
    Gacha& Subject = Object::Create("Gacha").AddComponent<Gacha>();
};

TEST_F(GachaTest, DrawsFollowTheWeightsAndBothAmountBounds) {
    InitBox({{{"T", "A", 2, 4}, 5}, {{"T", "B", 1, 1}, 0}, {{"T", "C", 7, 7}, 3}});
    std::map<std::string, int> Draws;
    std::set<int> Amounts;
    const std::vector<Item> Rewards = Subject.OpenBox("Box", 4000).value();
    for (const Item& Reward : Rewards) {
        ++Draws[Reward.UID];
        Amounts.insert(Reward.Amount);
        ASSERT_EQ(Reward.MaxAmount, 0);
    }
    // Weights 5, 0 and 3 give A a share of 5/8, or 2500 of 4000. The standard deviation is about
    // 31, so a margin of 120 fails only very rarely.
    EXPECT_NEAR(Draws["A"], 2500, 120);
    // B has weight 0 and must never be drawn, so A and C account for everything.
    EXPECT_EQ(Draws["A"] + Draws["C"], 4000);
    EXPECT_THAT(Amounts, ElementsAre(2, 3, 4, 7));
}

TEST_F(GachaTest, PossibleRewardsMergeEntriesOfOneItem) {
    InitBox({{{"T", "A", 5, 10}, 1}, {{"U", "A", 1, 1}, 0}, {{"T", "A", 1, 3}, 1}});
    // Entries merge when type and UID both match, and the range becomes the widest: 5 to 10 and 1
    // to 3 give 1 to 10. An item of weight 0 is still listed.
    EXPECT_THAT(Subject.GetPossibleReward("Box"), Optional(ElementsAre(Item{"T", "A", 1, 10}, Item{"U", "A", 1, 1})));
}

TEST_F(GachaTest, MissingBoxIsSilentAndEmptyBoxIsLoggedForEachDraw) {
    EXPECT_FALSE(Subject.OpenBox("Box", 1));
    InitBox({});
    EXPECT_FALSE(Subject.OpenBox("box", 1));
    EXPECT_FALSE(Subject.GetPossibleReward("Box"));
    // An empty optional means that the box does not exist; an empty list means that it gave
    // nothing. A negative count logs no error, because no draw is made.
    EXPECT_THAT(Subject.OpenBox("Box", -1), Optional(IsEmpty()));
    EXPECT_THAT(Subject.OpenBox("Box", 2), Optional(IsEmpty()));
    EXPECT_THAT(GetErrors(), ElementsAre("Rewards are null!", "Rewards are null!"));
}

TEST_F(GachaTest, WeightlessBoxGivesCopiesOfItsItems) {
    const Item Configured{"T", "A", 2, 9};
    InitBox({{Configured, 0}});
    // Changes the returned item only. The next draw must still give 2, which shows that the config
    // was not touched.
    Subject.OpenBox("Box", 1)->front().Amount = 100;
    // Without any weight the configured item comes back as it is, with its MaxAmount of 9, whereas
    // a weighted draw sets it to 0.
    EXPECT_THAT(Subject.OpenBox("Box", 1), Optional(ElementsAre(Configured)));
    EXPECT_EQ(CountLogs("Couldn't generate reward by weight!"), 2);
}

TEST_F(GachaTest, ExtremeWeightsAndAmountsDoNotOverflow) {
    // The two weights add up to more than an int can hold, and so would one past the upper amount
    // bound.
    InitBox({{{"T", "A", INT_MAX, INT_MAX}, INT_MAX}, {{"T", "A", INT_MAX, INT_MAX}, INT_MAX}});
    EXPECT_THAT(Subject.OpenBox("Box", 5), Optional(Each(Item{"T", "A", INT_MAX, 0})));
}

TEST_F(GachaTest, AnAbsurdNumberOfDrawsIsLoggedAndCutShort) {
    InitBox({{{"T", "A", 1, 1}, 1}});
    EXPECT_EQ(std::ssize(Subject.OpenBox("Box", INT_MAX).value()), GachaBox::MaxDraws);
    EXPECT_EQ(CountLogs("Too many draws"), 1);
}

TEST_F(GachaTest, MultiBoxOpensItsBoxesInOrderBelowTheUpperBound) {
    // Here an entry's UID names a box and its bounds tell how often to open it, the upper one
    // excluded: 1 to 3 means once or twice. Equal bounds mean exactly that number, and an unknown
    // box is skipped.
    Subject.Init({{{"Chest", {{"", "Coins", 1, 3}, {"", "Unknown", 1, 1}, {"", "Gems", 2, 2}}}},
                  {{"Coins", {{{"T", "c", 1, 1}, 1}}}, {"Gems", {{{"T", "g", 1, 1}, 1}}}},
                  {}});
    std::set<std::string> Openings;
    // Fifty openings make it practically certain that both possible results turn up.
    for (int Opening = 0; Opening < 50; ++Opening) {
        std::string Drawn;
        for (const Item& Reward : Subject.OpenMultiBox("Chest")) {
            Drawn += Reward.UID;
        }
        Openings.insert(Drawn);
    }
    EXPECT_THAT(Openings, ElementsAre("ccgg", "cgg"));
    EXPECT_THAT(Subject.OpenMultiBox("Unknown"), IsEmpty());
}

TEST_F(GachaTest, ConfigSkipsNullsAndTheFirstBoxOfANameWins) {
    const auto Config = FromJson<GachaConfigSO>(ParseJson(R"({"MultiBoxes": null, "Boxes": [
        {"BoxUID": null, "RewardsList": null},
        {"BoxUID": "Box", "RewardsList": [null, {"Item": {"Type": "T", "UID": "First"}, "Weight": 1}]},
        {"BoxUID": "Box", "RewardsList": [{"Item": {"Type": "T", "UID": "Second"}, "Weight": 1}]}]})"));
    Subject.Init(Config);
    // The box with a null name keeps its place in the list, so the first "Box" is at index 1.
    EXPECT_EQ(Config.Get("Box"), &Config.Boxes[1]);
    EXPECT_THAT(Subject.OpenBox("Box", 1), Optional(ElementsAre(Item{"T", "First"})));
    // The null name does not turn into a box that can be found under an empty one.
    EXPECT_FALSE(Config.Get(""));
    EXPECT_FALSE(Subject.OpenBox("", 1));

    EXPECT_FALSE(FromJson<GachaConfigSO>(ParseJson("{}")).Get("Box"));
    EXPECT_THAT(GetErrors(), ElementsAre("GACHA boxes config is empty!"));
}

}  // namespace
}  // namespace Larkspur
