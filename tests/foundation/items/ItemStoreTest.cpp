/*
 * Tests a store of items keyed by type and UID, the arithmetic of the items, their JSON form, and
 * a catalogue of priced items. The fixture listens to the store's change event and turns what it
 * hears into text, so tests can compare both the balance and the exact sequence of events.
 */
#include "foundation/items/ItemStore.h"

#include "engine/assets/Json.h"
#include "engine/testing/Harness.h"
#include "foundation/items/ItemsSO.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <climits>

using namespace Engine;
using namespace Larkspur;
using testing::ElementsAre;

namespace {

Item Gold(int Amount, int MaxAmount = 0) {
    return {"Resource", "SOFT", Amount, MaxAmount};
}

struct ItemStoreTest : testing::Test {
    ItemStoreTest() {
        // An entry holds the new amount, the signed change and the instant flag, such as "45 -10
        // false".
        Store.EventOnItemChanged.Add([this](const Item& Current, int Delta, bool bInstant) {
            Changes.push_back(fmt::format("{} {:+} {}", Current.Amount, Delta, bInstant));
        });
    }

    ItemStore Store;
    std::vector<std::string> Changes;
};

}  // namespace

TEST_F(ItemStoreTest, AdditionsSumAmountsAndKeepTheFirstMaxAmount) {
    Store.Add(Gold(50, 7), true);
    // Adding 5 to 50 gives 55 and the maximum stays 7, not 99; the negative amount then brings it
    // to 45. The last two items are skipped without an event.
    Store.Add({Gold(5, 99), Gold(-10), Item{"", "SOFT", 1}, Item{"Resource", "", 1}}, false);

    EXPECT_EQ(*Store.Get(Gold(0)), Gold(45, 7));
    EXPECT_THAT(Changes, ElementsAre("50 +50 true", "55 +5 false", "45 -10 false"));
}

TEST_F(ItemStoreTest, RemovalIsAllOrNothing) {
    // Remained is what is left after a removal, or what was lacking if it was refused. Asking 15
    // of 20 leaves 5; asking 30 lacks 10 and the balance stays 20.
    struct FCase {
        Item Asked;
        bool bRemoved;
        int Remained;
        int Balance;
    };
    for (const FCase& Case : {FCase{Gold(15), true, 5, 5}, FCase{Gold(20), true, 0, 0}, FCase{Gold(30), false, 10, 20},
                              FCase{{"Resource", "GEMS", 3}, false, 3, 20}, FCase{{"", "SOFT", 3}, false, 3, 20}}) {
        SCOPED_TRACE(Case.Asked.ToString());
        Store.Clear();
        Store.Add(Gold(20), true);
        Changes.clear();

        EXPECT_EQ(Store.Has(Case.Asked), Case.bRemoved);
        // The final false keeps an emptied item stored, so Get still finds it at 0 after all 20
        // are removed.
        const FRemoveResult Result = Store.Remove(Case.Asked, true, false);
        EXPECT_EQ(Result.bRemoved, Case.bRemoved);
        EXPECT_EQ(Result.Remained, (Item{Case.Asked.Type, Case.Asked.UID, Case.Remained}));
        EXPECT_EQ(Store.Get(Gold(0))->Amount, Case.Balance);
        EXPECT_EQ(Changes.size(), Case.bRemoved ? 1u : 0u);
    }
}

TEST_F(ItemStoreTest, EmptiedItemIsDroppedOnlyAfterTheEvent) {
    Store.Add(Gold(20), true);
    bool bStoredDuringEvent = false;
    Store.EventOnItemChanged.Add([&](const Item&, int, bool) { bStoredDuringEvent = Store.Has(Gold(0)); });

    // The argument is the stored item itself, so the asked amount has to outlast the subtraction
    // for the event to report -20.
    EXPECT_TRUE(Store.Remove(*Store.Get(Gold(0)), false, true).bRemoved);
    EXPECT_TRUE(bStoredDuringEvent);
    EXPECT_EQ(Changes.back(), "0 -20 false");
    EXPECT_EQ(Store.Get("Resource"), nullptr);
}

TEST_F(ItemStoreTest, CallbackMayEmptyTheStore) {
    Store.Add(Gold(20), true);
    Store.EventOnItemChanged.Add([&](const Item&, int, bool) { Store.Clear(); });
    // This listener runs after the store was cleared, so the item it receives must not live in the
    // store.
    Store.EventOnItemChanged.Add([](const Item& Current, int, bool) { EXPECT_EQ(Current, Gold(0)); });
    EXPECT_TRUE(Store.Remove(Gold(20), true, true).bRemoved);
}

TEST_F(ItemStoreTest, ListRemovalPaysWhatItCan) {
    Store.Add(Gold(20), false);
    // Entries are settled in order and independently: 5 is paid and leaves 15, 40 is refused for
    // lack of 25, and 3 is still paid and leaves 12.
    EXPECT_THAT(Store.Remove({Gold(5), Gold(40), Gold(3)}, false), ElementsAre(Gold(15), Gold(25), Gold(12)));
    EXPECT_THAT(Changes, ElementsAre("20 +20 false", "15 -5 true", "12 -3 true"));
}

TEST_F(ItemStoreTest, AmountsStopAtTheEndsOfTheirRange) {
    Store.Add({Gold(INT_MAX), Gold(1)}, true);
    // Taking away INT_MIN would raise the balance beyond INT_MAX, so it stays at that end instead
    // of wrapping.
    EXPECT_EQ(Store.Remove(Gold(INT_MIN), true, false).Remained, Gold(INT_MAX));
    EXPECT_EQ(Gold(INT_MAX, 1) + Gold(1, 2), Gold(INT_MAX, 3));
    EXPECT_EQ(Gold(INT_MIN, 1) - Gold(1, 2), Gold(INT_MIN, -1));
}

TEST_F(ItemStoreTest, SavedFormNestsItemsByTypeAndUID) {
    EXPECT_EQ(DumpJson(Json(Store)), R"({"Data":null})");
    Store.Add(Gold(50), true);
    const std::string Text = DumpJson(Json(Store));
    EXPECT_EQ(Text, R"({"Data":{"Resource":{"SOFT":{"Type":"Resource","UID":"SOFT","Amount":50,"MaxAmount":0}}}})");
    EXPECT_EQ(FromJson<ItemStore>(ParseJson(Text)).Data, Store.Data);
}

TEST(ItemsSO, ForcesItsTypeAndKeepsTheFirstEntryOfAUID) {
    const Harness Run;
    const auto Catalogue = FromJson<ItemsSO>(ParseJson(R"({"OverrideItemsType": "Skin", "WithCost": [
        {"Data": {"UID": "Hat", "Amount": 1}, "Cost": {"Type": "Resource", "UID": "SOFT", "Amount": 30}},
        {"Data": {"UID": "Hat", "Amount": 2}}]})"));

    const ItemWithPrice& Hat = *Catalogue.Get("Hat");
    EXPECT_EQ(Hat.ToString(), "Item: Skin/Hat [1/0]");
    EXPECT_EQ((Hat + Hat).Data.Amount, 2);
    // Subtraction works on the item's data and leaves the cost as it was.
    EXPECT_EQ((Hat - Hat).Cost, Gold(30));
    EXPECT_EQ(Catalogue.Get("Cap"), nullptr);
    EXPECT_EQ(Run.CountLogs("Duplicate item"), 1);

    EXPECT_EQ(ItemsSO({}, "Skin").Get("Hat"), nullptr);
    EXPECT_EQ(Run.CountLogs("Empty item list!"), 1);
}
