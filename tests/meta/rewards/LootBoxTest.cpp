/*
 * Plays loot box sessions on a simulated clock and checks slots, payouts, saved progress and error
 * texts. The fixture builds a controller from a parsed configuration, and Restart followed by
 * Begin acts as a relaunch that reads the saved slots back. Results are judged by the number of
 * items drawn, a compact text of the slots or the logged errors. In that text 1 is a box just
 * added, 2 one prepared for opening, 3 is OPENING and 4 is READY_TO_OPEN.
 */
#include "engine/core/Clock.h"
#include "engine/testing/Harness.h"
#include "foundation/persistence/Persistence.h"
#include "meta/gacha/Gacha.h"
#include "meta/lootbox/LootBoxController.h"

#include <gmock/gmock.h>

namespace Larkspur {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using EState = FLootBox::EState;

FLootBoxSlot Named(const char* UID) {
    return FLootBox{.UID = UID};
}

constexpr char ConfigText[] = R"({
    "StoreSettings": {"Slots": [{"UID": "SUPPLY1"}, null, null], "SimultaneousOpeningBoxesCount": 1},
    "LootBoxes": [{"UID": "SUPPLY1", "OpenConditions": {"MaxAmount": 60}, "GACHAuid": "Gold", "RewardAmount": 1},
                  {"UID": "Wood", "OpenConditions": {"MaxAmount": 3600}, "GACHAuid": "Gold", "RewardAmount": 3}],
    "GACHAData": {"Boxes": [{"BoxUID": "Gold", "RewardsList": [{"Item": {"UID": "SOFT"}, "Weight": 1}]}]}})";

struct LootBoxes : testing::Test, Harness {
    LootBoxes() { Begin(); }

    // Runs from the constructor body, after the default member initialisers, so Config is already
    // parsed. The controller receives a copy, so a test's change to Config takes effect at the
    // next Begin. Draws is not reset here and adds up over relaunches.
    void Begin() {
        Object& Holder = Object::Create("LootBoxes");
        Boxes = &Holder.AddComponent<LootBoxController>();
        Boxes->GACHA = &Holder.AddComponent<Gacha>();
        Boxes->Data = std::make_shared<LootBoxConfigSO>(Config);
        Boxes->EventOnLootBoxOpenReward.Add([this](const FLootBox&, int, const auto& Items) { Draws += Items.size(); });
        Boxes->BeginPlay();
    }

    // The lower-case UID still finds "Wood". The first BoxAction moves the box from state 1 to 2,
    // and the second starts it unless the opening limit refuses, which leaves it at 2.
    int StartWoodenBox() {
        const int Slot = Boxes->AddBox("wood");
        Boxes->BoxAction(Slot, 0);
        Boxes->BoxAction(Slot, 0);
        return Slot;
    }

    std::string DescribeSlots() const {
        std::string Text;
        for (const FLootBoxSlot& Slot : Boxes->PlayerBoxes->Slots) {
            Text += Slot ? Slot->UID + ":" + std::to_string(static_cast<int>(Slot->State)) + " " : "- ";
        }
        return Text;
    }

    LootBoxConfigSO Config = FromJson<LootBoxConfigSO>(ParseJson(ConfigText));
    Ref<LootBoxController> Boxes;
    std::size_t Draws = 0;
};

TEST_F(LootBoxes, ABoxOpensOverWallClockTimeAndPaysOnce) {
    const int Slot = StartWoodenBox();
    Clock::Advance(1800);
    Boxes->ToggleTickCoroutine(true);
    EXPECT_EQ(Boxes->GetMyBox(Slot)->OpenConditions.Amount, 1800);
    Boxes->BoxAction(Slot, 600);
    EXPECT_EQ(Boxes->GetMyBox(Slot)->OpenConditions.Amount, 2400);

    // 1800 + 600 + 1198 makes 3598 of 3600 seconds, so the box is still OPENING one second later
    // and ready after two.
    Clock::Advance(1198);
    Advance(1);
    EXPECT_EQ(Boxes->GetMyBox(Slot)->State, EState::OPENING);
    Advance(1);
    Boxes->BoxAction(Slot, 0);
    // The slot was emptied by the payout, so this extra action must neither draw again nor log an
    // error.
    Boxes->BoxAction(Slot, 0);
    EXPECT_EQ(Draws, 3u);
    EXPECT_EQ(Boxes->FreeSlotsAmount(), 2);
    EXPECT_THAT(GetErrors(), testing::IsEmpty());
}

TEST_F(LootBoxes, ProgressSurvivesARelaunchAndRoundsHalvesToEven) {
    const int Slot = StartWoodenBox();
    // Time is counted from the stored start: 2.5 seconds rounds to 2, then 3.5 in total rounds to
    // 4.
    for (const auto& [SecondsAway, SecondsDone] : {std::pair{2.5, 2}, {1, 4}}) {
        Clock::Advance(SecondsAway);
        Restart();
        Begin();
        Boxes->ToggleTickCoroutine(true);
        EXPECT_EQ(Boxes->GetMyBox(Slot)->OpenConditions.Amount, SecondsDone);
    }
}

TEST_F(LootBoxes, ASupplyBoxStartsReadyAndRestartsWhateverTheLimit) {
    StartWoodenBox();
    StartWoodenBox();
    Boxes->BoxAction(0, 0);
    EXPECT_EQ(Draws, 1u);
    // One wooden box uses up the limit of 1, yet the supply box goes straight back to OPENING
    // after it pays.
    EXPECT_EQ(DescribeSlots(), "SUPPLY1:3 Wood:3 Wood:2 ");
    EXPECT_EQ(Boxes->AddBox("Wood"), -1);
    EXPECT_EQ(Boxes->AddBox("Iron"), -1);
    EXPECT_THAT(GetErrors(), ElementsAre("Simultaneous opening boxes limit reached!", "There is no free slot!",
                                         "Unable to find loot box by UID: Iron"));
}

TEST_F(LootBoxes, AListenerThatOpensWhatIsReadyIsPaidOnce) {
    // This adds a box in the middle of a payout. Slot 0 must have left READY_TO_OPEN by then, or
    // an update raised from here would make the second listener open it again.
    Boxes->EventOnLootBoxOpenReward.Add([this](const FLootBox&, int, const auto&) { Boxes->AddBox("Wood"); });
    Boxes->EventOnUpdate.Add([this](const FLootBoxStore& Store) {
        if (Store.Slots[0]->State == EState::READY_TO_OPEN) {
            Boxes->OpenSlot(0);
        }
    });
    Boxes->UpdateEvent();
    EXPECT_EQ(Draws, 1u);
    EXPECT_EQ(DescribeSlots(), "SUPPLY1:3 Wood:1 - ");
}

TEST_F(LootBoxes, BadRequestsChangeNothing) {
    const int Slot = StartWoodenBox();
    const DateTime Started = Boxes->GetMyBox(Slot)->TimeLabel;
    Boxes->OpenSlot(Slot);
    Boxes->SpeedUp(Slot, -5);
    Boxes->StartOpen(2);
    Boxes->BoxAction(3, 0);
    EXPECT_EQ(Draws, 0u);
    EXPECT_EQ(Boxes->GetMyBox(Slot)->TimeLabel, Started);
    EXPECT_THAT(GetErrors(), ElementsAre(HasSubstr("not ready"), HasSubstr("speed up"), "Unablet o fidn box in slot! 2",
                                         "GetMyBox -> Bad Parameters!"));
}

TEST_F(LootBoxes, ATickEndedByDeactivationStartsAgain) {
    Boxes->ToggleTickCoroutine(true);
    Boxes->GetObject().SetActive(false);
    Boxes->GetObject().SetActive(true);
    Boxes->ToggleTickCoroutine(true);
    EXPECT_THAT(GetErrors(), testing::IsEmpty());
    Boxes->ToggleTickCoroutine(true);
    EXPECT_THAT(GetErrors(), ElementsAre("Tick Coroutine is already running!"));
}

TEST_F(LootBoxes, AChangedLayoutNeverCostsThePlayerABoxThatWasWon) {
    StartWoodenBox();
    // Each launch starts from the record the previous one left. Unknown UIDs leave a saved box in
    // place and an empty slot empty, and a wooden box keeps slot 1 even where the layout names
    // SUPPLY1. The last layout has one empty slot: the supply boxes go, but slot 1 outlives the
    // shorter layout because it holds a won box.
    const std::pair<std::vector<FLootBoxSlot>, const char*> Launches[] = {
        {{Named("SUPPLY1"), std::nullopt, std::nullopt}, "SUPPLY1:4 Wood:3 - "},
        {{Named("SUPPLY_GONE"), Named("Wood"), Named("Gone")}, "SUPPLY1:4 Wood:3 - "},
        {{Named("SUPPLY1"), Named("SUPPLY1"), std::nullopt, Named("SUPPLY1")}, "SUPPLY1:4 Wood:3 - SUPPLY1:3 "},
        {{std::nullopt}, "- Wood:3 "},
    };
    for (const auto& [Layout, Slots] : Launches) {
        Config.StoreSettings.Slots = Layout;
        Restart();
        Begin();
        EXPECT_EQ(DescribeSlots(), Slots);
    }
}

TEST_F(LootBoxes, TheRecordHoldsTheSlotsInOrder) {
    // The supply box is ready at once because its start is dated back by its full 60 seconds, to
    // one minute before the harness clock's noon.
    EXPECT_EQ(DumpJson(Persistence::GetEncrypted("LootBoxesKey", Json())),
              R"({"Slots":[{"UID":"SUPPLY1","OpenConditions":{"Type":"","UID":"","Amount":60,"MaxAmount":60},)"
              R"("GACHAuid":"Gold","State":4,"TimeLabel":"2024-01-15T11:59:00Z","RewardAmount":1},null,null],)"
              R"("SimultaneousOpeningBoxesCount":1})");
}

}  // namespace
}  // namespace Larkspur
