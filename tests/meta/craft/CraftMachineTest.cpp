/*
 * Checks how a craft turns its draws into one prize and how it reports the outcome. PrizeRule
 * feeds chosen draws straight into the prize rule, while the other tests run a whole machine and
 * record what it announces through e_onCraft. A machine draws real items only after BeginPlay.
 */
#include "meta/craft/CraftMachine.h"

#include "content/craft/CraftContent.h"
#include "engine/assets/AssetFiles.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <climits>

namespace Velmora {
namespace {

using namespace Engine;
using Larkspur::Item;

struct CraftMachineTest : testing::Test, Harness {
    CraftMachine& MakeMachine() {
        CraftMachine& Machine = Gorvane::Content::AddCraftMachine(Object::Create("Machine"));
        Machine.e_onCraft.Add([this](const std::optional<Item>& Prize, const std::vector<Item>& Crafted) {
            Crafts.emplace_back(Prize.has_value(), Crafted.size());
        });
        return Machine;
    }

    // Whether each craft had a prize, and its number of draws.
    std::vector<std::pair<bool, std::size_t>> Crafts;
};

// The using-declaration makes the inherited method public here, so the rule can be tested with
// fixed draws instead of random ones.
struct PrizeRule : CraftMachine {
    using CraftMachine::GetPrizeByCraftedItems;
};

TEST_F(CraftMachineTest, PrizeIsTheItemThatFirstReachedTheHighestCount) {
    struct Case {
        std::vector<Item> Drawn;
        std::optional<Item> Prize;
    };
    const Item A{"T", "A", 3};
    const Item B{"T", "B", 10};
    const Item Huge{"T", "A", INT_MAX};
    // Draws are counted by UID alone, and the prize is the winner's first draw times its count. In
    // A, B, B, A item B is first to reach two, giving 10 * 2 = 20; in A, B, A, B it is A with 3 *
    // 2 = 6. A lone draw keeps its MaxAmount, and a product past INT_MAX stays at INT_MAX.
    for (const Case& Each : std::initializer_list<Case>{
             {{}, std::nullopt},
             {{{"T", "A", 3, 9}}, Item{"T", "A", 3, 9}},
             {{A, B, B, A}, Item{"T", "B", 20}},
             {{A, B, A, B}, Item{"T", "A", 6}},
             {{A, B, {"T", "C", 1}}, A},
             {{B, {"T", "A", 3, 9}, {"U", "A", 5}}, Item{"T", "A", 6}},
             {{Huge, Huge}, Huge},
         }) {
        EXPECT_EQ(PrizeRule().GetPrizeByCraftedItems(Each.Drawn), Each.Prize);
    }
}

TEST_F(CraftMachineTest, EveryCraftIsAnnouncedWithOrWithoutAPrize) {
    CraftMachine& Machine = MakeMachine();
    // Before BeginPlay a craft fails, yet it is still announced, so a listener waiting for the
    // outcome is not left hanging.
    EXPECT_FALSE(Machine.Craft(3, false));
    Machine.BeginPlay();
    EXPECT_FALSE(Machine.Craft(0, false));
    EXPECT_TRUE(Machine.Craft(3, false));
    EXPECT_EQ(Crafts, (decltype(Crafts){{false, 0}, {false, 0}, {true, 3}}));
    EXPECT_TRUE(GetErrors().empty());
}

TEST_F(CraftMachineTest, MalformedConfigIsLoggedAndMakesNoPrizes) {
    AssetFiles::Override("config/CraftGacha.json", R"({"Boxes": [{"RewardsList": [{"Weight": "heavy"}]}]})");
    CraftMachine& Machine = MakeMachine();
    Machine.BeginPlay();
    EXPECT_FALSE(Machine.GetCraftItems());
    EXPECT_FALSE(Machine.Craft(3, false));
    // One entry covers both the failed load and the craft after it; the craft does not log the
    // problem again.
    EXPECT_EQ(CountLogs("CraftGacha"), 1);
}

}  // namespace
}  // namespace Velmora
