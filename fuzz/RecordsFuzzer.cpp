// Hostile JSON put through the cipher into every kind of saved record, which its owner then loads, uses and saves.
// What an owner has saved must be readable.

#include "content/modes/ModeTemplates.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/prefs/Prefs.h"
#include "foundation/persistence/Persistence.h"
#include "fuzz/support/ScenarioFuzzer.h"
#include "match/profile/User.h"
#include "meta/gacha/Gacha.h"
#include "meta/lootbox/LootBoxController.h"
#include "meta/stats/Stats.h"
#include "meta/tasks/ATaskMaster.h"
#include "meta/trophy/TrophyRoadStatics.h"
#include "services/rateus/RateUsController.h"

using namespace Engine;
using namespace Larkspur;

namespace {

// Serves as price, task goal and reward alike, so the scenarios share one set of amounts.
const Item Gold{Constants::Inv::ResType, Constants::Inv::Soft, 5, 9};

// Each call makes a new object, so a second pass gets fresh owners that have to load their records
// again.
template <class T>
T& Create() {
    return Object::Create("Owner").AddComponent<T>();
}

void UseProfile() {
    Gorvane::User& Player = Create<Gorvane::User>();
    Player.BeginPlay();
    // Paid before the same amount is added, so the payment meets the balance as the record left
    // it.
    Player.Inv->PayItem(Gold.Amount);
    Player.Inv->AddGold(Gold.Amount);
    Player.Inv->AddRating(40);
    // Names the same item twice, which makes the removal deal with a duplicate in one request.
    Player.Inv->AllItems.Remove({Gold, Gold}, true);
    Player.RatingProgress->GetUnclaimedRewards();
    Player.GotNewSkin();
    Player.Increase(Gorvane::ELobbyBoostType::POWER);
}

void UseLootBoxes() {
    LootBoxConfigSO Config;
    // The config is built here with sound values, so that the hostile part is the saved record
    // alone. Both boxes below draw on the "Gold" entry of GACHAData, so the names must agree.
    Config.StoreSettings = {{FLootBox{.UID = "SUPPLY1"}, std::nullopt, std::nullopt}, 1};
    Config.LootBoxes = {{.UID = "SUPPLY1", .OpenConditions{.MaxAmount = 60}, .GACHAuid = "Gold", .RewardAmount = 1},
                        {.UID = "Wood", .OpenConditions{.MaxAmount = 3600}, .GACHAuid = "Gold", .RewardAmount = 3}};
    Config.GACHAData.Boxes = {{"Gold", {{Gold, 1}}}};

    auto& Boxes = Create<LootBoxController>();
    Boxes.GACHA = &Create<Gacha>();
    Boxes.Data = std::make_shared<LootBoxConfigSO>(std::move(Config));
    // GACHA and Data are set first, so that they are in place when the controller starts.
    Boxes.BeginPlay();
    Boxes.ToggleTickCoroutine(true);
    Boxes.AddBox("Wood");
    // The count is read from the loaded boxes on each turn, as the record may hold an unexpected
    // number of slots.
    for (int Slot = 0; Slot < std::ssize(Boxes.PlayerBoxes->Slots); ++Slot) {
        // Several actions in a row let a slot move on from whatever state the record gave it. The
        // 3600 equals the larger MaxAmount of the two boxes.
        for (int Action = 0; Action < 4; ++Action) {
            Boxes.BoxAction(Slot, 3600);
        }
    }
}

// Serves each task with an implementation that makes progress as soon as it begins.
struct EagerFactory final : TaskImplementationFactory {
    struct Eager final : ATaskImplementation {
        using ATaskImplementation::ATaskImplementation;
        void BeginPlay(ATaskMaster& Master) override {
            ATaskImplementation::BeginPlay(Master);
            // Reports progress while the master is still starting its tasks, so changes to a task
            // arrive during start-up. The amount is the MaxAmount of the item that the configured
            // task has as its Progress.
            UpdateProgress(Gold.MaxAmount);
        }
    };

    std::unique_ptr<ATaskImplementation> GetImplementation(std::shared_ptr<FTask> Served) override {
        return std::make_unique<Eager>(std::move(Served));
    }
};

void UseTasks() {
    TaskConfigSO Config{.AllTasks = {{.UID = "Smash", .State = FTask::EState::NEW, .Progress = Gold, .Reward = Gold}},
                        .RewardRoadConfig = std::make_shared<ProgressConfigSO>(
                            ProgressConfigSO{.Key = "Road", .Levels = {{0, Gold}, {10, Gold}, {20, Gold}}}),
                        .DifficultyMultipliers = {{1, 1}, {2, 3}},
                        .TasksDifficultiesBlueprint = {FTask::EDifficulty::EASY, FTask::EDifficulty::MEDIUM},
                        .FirstTasksPack = {"Smash"}};
    // Called while Config is still a local value; afterwards it is moved into the shared pointer.
    Config.FillInDataTable();

    auto& Master = Create<ATaskMaster>();
    Master.AllTasks = std::make_shared<TaskConfigSO>(std::move(Config));
    Master.BeginPlay(std::make_shared<EagerFactory>());
    // Walks a copy of the list, because claiming and replacing can change the original during the
    // loop. The copied pointers also keep each task alive until its turn is over.
    for (const std::shared_ptr<FTask>& Each : FTaskList(Master.SaveData->Data)) {
        Master.ClaimReward(Each->Index);
        Master.ReplaceTask(Each->Index);
    }
    Master.SaveData->RewardRoad.GetUnclaimedRewards();
    Master.ClaimRewardRoad(Master.SaveData->RewardRoad.CurrentLevel);
    Master.Save();
    // The master is the one owner destroyed here, right after saving, so its teardown runs as
    // well.
    Object::DestroyImmediate(&Master.GetObject());
}

void UseTrophyRoad() {
    const TrophyRoadConfig Config{"Trophies", {Gold, Gold, Gold}, {.B = 10}};
    // value() throws when no road comes back, so even a hostile record must give a usable one.
    TrophyRoad Road = TrophyRoadStatics::Load(std::make_shared<TrophyRoadConfig>(Config)).value();
    Road.UpdateProgress(50);
    Road.GetUnclaimedRewards();
    Road.ClaimReward(Road.CurrentLevel);
    TrophyRoadStatics::NormalizedProgress(Road.CurrentProgress);
}

void UseStatistics() {
    auto& Counters = Create<Stats>();
    Counters.BeginPlay("Stats");
    // Writes back what was just read, which takes a hostile value through the getter and the
    // setter. The next line reads the same key as a float.
    Counters.Set_INT("Kills", Counters.Get_INT("Kills"));
    Counters.MyStats->DeltaStat("Kills", Counters.Get_FLOAT("Kills"));
    Counters.Set_DT("Seen", Counters.Get_DT("Seen"));
    Counters.Save();
}

void UseTimeStamps() {
    Persistence::AddVisitedTime(Clock::LocalNow());
    const int Hour = Persistence::GetMostVisitedTime();
    // The hour is derived from stored visits, so a bad record must not push it outside 0 to 23.
    Fuzz::Require(Hour >= 0 && Hour < 24, "an hour of the day");

    auto& RateUs = Create<RateUsController>();
    RateUs.GetRateUsResult();
    RateUs.IsRateUsDelayElapsed();
    RateUs.OnNoClick();
}

void UseEveryRecord() {
    UseProfile();
    UseLootBoxes();
    UseTasks();
    UseTrophyRoad();
    UseStatistics();
    UseTimeStamps();
}

}  // namespace

// Runs all owners twice. The first pass loads the hostile records and saves over them; the second
// must then read what the owners wrote without logging a read error.
void Fuzz::RunScenario(FuzzRun& Run) {
    Gorvane::Content::AddConfigs(Object::Create("Configs"));
    UseEveryRecord();

    // The one record that may not have been saved over: not every visit counts.
    Prefs::DeleteKey(Constants::UserPrefKeys::VisitedTime);
    // The first pass may rightly log unreadable records, so its messages must go before the second
    // pass is judged.
    Run.ClearLog();
    // Time moves on between the passes, so the second one loads records with time stamps from the
    // past.
    Clock::Advance(3600);
    UseEveryRecord();
    Run.RequireNotLogged("Unable to read the saved record");
}
