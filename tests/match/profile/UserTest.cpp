/*
 * Checks how the player's profile, inventory and league rating are stored, loaded, repaired and
 * spent. Most tests prepare the records in Prefs, start the game with Load, change something
 * through the live profile or inventory, and then read the stored records or launch again. Live
 * values (Profile, Gold) and stored ones (SavedProfile, SavedGold) are kept apart, since several
 * rules concern the moment at which one becomes the other. The last two tests cover FUser and
 * Stats without a running game.
 */
#include "match/profile/User.h"

#include "engine/assets/AssetFiles.h"
#include "engine/prefs/Prefs.h"
#include "foundation/items/ItemWithPrice.h"
#include "foundation/persistence/Persistence.h"
#include "match/config/Configs.h"
#include "match/profile/Stats.h"
#include "tests/support/GameFixture.h"

#include <gmock/gmock.h>

#include <climits>

namespace Gorvane {
namespace {

using namespace Engine;
using Larkspur::Item;
using Larkspur::Persistence;
using testing::ElementsAre;

struct UserTest : GameFixture {
    // The profile is loaded in the "Loading" scene's first frame, long before any level.
    void Load(double SecondsAway = 0) {
        Relaunch(SecondsAway);
        // GameInstance is asked for first, because right after the relaunch it may not exist yet
        // and Game() could not be used.
        WaitFor("the profile", [] { return GameInstance::Exist() && Game().User->IsLoaded(); });
    }
    static std::string SavedJson(const std::string& Key) { return DumpJson(*Persistence::FindEncrypted<Json>(Key)); }
    // value() throws when there is no league progress, as in a run without the league config.
    static const Larkspur::AProgress& League() { return Game().User->RatingProgress.value(); }
};

TEST_F(UserTest, FirstStartStoresANewProfileWithItsGold) {
    Load();

    EXPECT_EQ(SavedJson("UserData"),
              R"({"Name":"YOU","UnitData":{"HeroUID":"SHADE","PowerLvl":1,"SpeedLvl":1,"IncomeLvl":1},)"
              R"("BestScore_Arcade":0,"BestScore_Arena":0,"BestScore_Destroy":0.0,"OpenedSkinIdx":0,)"
              R"("OpenedSkinPercent":0.0,"GamesPlayed":0})");
    EXPECT_EQ(SavedJson("Inventory"),
              R"({"Data":{"Resource":{"SOFT":{"Type":"Resource","UID":"SOFT","Amount":100,"MaxAmount":0}}}})");
    // An encrypted record is kept under its key plus "_cr", and the plain key stays unused. A
    // first start has nothing to reject, so it leaves no "_bak" either.
    EXPECT_TRUE(Prefs::HasKey("UserData_cr") && !Prefs::HasKey("UserData"));
    EXPECT_TRUE(Prefs::HasKey("IncomeTime"));
    EXPECT_FALSE(Prefs::HasKey("UserData_cr_bak"));
}

TEST_F(UserTest, EverythingSavedComesBackInTheNextRun) {
    Load();
    const FUser Veteran{"YOU", {"FROST", 4, 5, 6}, 700, 800, 62.5f, 3, 0.2f, 41};
    // No explicit save stands between these changes and the next Load; the game has to store them
    // by itself.
    Profile() = Veteran;
    Inventory().AddGold(23);
    Inventory().AddRating(85);
    EXPECT_EQ(League().CurrentLevel, 2);

    Load();
    EXPECT_EQ(Profile(), Veteran);
    // 123 is the 100 gold of a new profile plus the 23 added. The second launch must not grant the
    // 100 again.
    EXPECT_EQ(Gold(), 123);
    EXPECT_EQ(League().CurrentAmount, 85);
    EXPECT_EQ(League().CurrentLevel, 2);
}

TEST_F(UserTest, ARejectedProfileIsBackedUpBeforeANewOneReplacesIt) {
    struct FCase {
        const char* Key;
        const char* Text;
    };
    // The cases cover an encrypted record that cannot be read, a plain record with a field of the
    // wrong type, and one that parses but has an empty name.
    for (const auto& [Key, Text] : {FCase{"UserData_cr", "not base64!"},
                                    {"UserData_cr", "AAECAwQF"},
                                    {"UserData", R"({"Name":"YOU","GamesPlayed":"many"})"},
                                    {"UserData", R"({"Name":"","GamesPlayed":9})"}}) {
        SCOPED_TRACE(Text);
        // Clears the backup and records of the case before, which could otherwise satisfy this
        // one.
        Prefs::DeleteAll();
        StoreProfile(FUser::New(), 40);
        // StoreProfile has just written a good encrypted profile. It has to go, or the plain-text
        // cases would have a valid record beside the bad one.
        Prefs::DeleteKey("UserData_cr");
        Prefs::SetString(Key, Text);
        Load();

        EXPECT_EQ(Prefs::GetString(std::string(Key) + "_bak"), Text);
        EXPECT_EQ(SavedProfile(), FUser::New());
        // The inventory survives the loss of the profile: its 40 gold is kept and the new
        // profile's 100 is added.
        EXPECT_EQ(SavedGold(), 140);
        ClearLog();
    }
}

TEST_F(UserTest, AnUnreadableInventoryIsBackedUpAndTheProfileKept) {
    StoreProfile(ProfileAfterGames(7));
    Prefs::SetString("Inventory_cr", "AAECAwQF");
    Load();
    EXPECT_EQ(GetErrors().size(), 1u);
    ClearLog();
    GameInstance::Save();

    EXPECT_EQ(Prefs::GetString("Inventory_cr_bak"), "AAECAwQF");
    EXPECT_EQ(SavedProfile().GamesPlayed, 7);
    // The 100 starting gold comes with a new profile only. Here the profile was kept, so a lost
    // inventory starts at 0.
    EXPECT_EQ(Gold(), 0);
}

TEST_F(UserTest, ARunWithoutTheCipherSettingLeavesTheRecordsAlone) {
    StoreProfile(ProfileAfterGames(7), 500);
    Relaunch();
    // The override has to come after Relaunch and before the first frame, since that is when the
    // profile is loaded.
    AssetFiles::Override("config/Cipher.json", std::nullopt);
    WaitForLobby();
    Inventory().AddGold(1);
    // Going to the background is a moment to save. Without the cipher the run could not read the
    // records, so it must not write over them, and the 1 gold is lost.
    GetRuntime().EnterBackground();
    ClearLog();

    Load();
    EXPECT_EQ(Profile(), ProfileAfterGames(7));
    EXPECT_EQ(Gold(), 500);
}

TEST_F(UserTest, ALostLeagueRecordIsRebuiltFromTheRating) {
    // Only the rating amount, 160, is stored here. The league's amount and level have to be worked
    // out from it.
    StoreProfile(FUser::New(), 0, 160);
    Load();
    EXPECT_EQ(League().CurrentAmount, 160);
    EXPECT_EQ(League().CurrentLevel, 3);
}

TEST_F(UserTest, RatingEarnedWithoutALeagueConfigCountsOnceItIsBack) {
    Load();
    Inventory().AddRating(20);

    Relaunch();
    AssetFiles::Override("config/League.json", std::nullopt);
    WaitForLobby();
    ClearLog();
    Inventory().AddRating(15);
    // Without its config there is no league progress, but the inventory still holds the rating: 20
    // + 15 = 35 at the next launch.
    EXPECT_FALSE(Game().User->RatingProgress);

    Load();
    EXPECT_EQ(League().CurrentAmount, 35);
    EXPECT_EQ(League().CurrentLevel, 1);
}

TEST_F(UserTest, NothingIsSavedOverTheRecordsBeforeTheyAreLoaded) {
    StoreProfile(ProfileAfterGames(7));
    // This User has not loaded anything yet, so saving it would replace the seven games with an
    // empty profile.
    Object::Create("User").AddComponent<User>().Save();
    EXPECT_EQ(SavedProfile().GamesPlayed, 7);
}

TEST_F(UserTest, APaymentIsAllOrNothingAndIsSavedWithTheUpgradeItBuys) {
    StoreProfile(FUser::New(), 60);
    Load();

    EXPECT_FALSE(Inventory().PayItem(61));
    // Paying exactly 60 succeeds only if the refused payment of 61 took nothing.
    EXPECT_TRUE(Inventory().PayItem(60));
    EXPECT_EQ(Inventory().GetSoft()->Amount, 0);
    // The payment exists in memory only. It is stored together with the upgrade, so a run that
    // ends in between loses neither the gold nor the level.
    EXPECT_EQ(SavedGold(), 60);

    Game().User->Increase(ELobbyBoostType::POWER);
    EXPECT_EQ(SavedGold(), 0);
    EXPECT_EQ(SavedProfile().UnitData, (FUnitData{"SHADE", 2, 1, 1}));
    EXPECT_FALSE(Prefs::HasKey("IncomeTime"));
}

TEST_F(UserTest, BuyingAddsTheItemOnlyWhenItIsPaid) {
    Load();
    const Larkspur::ItemWithPrice Hat{{"Hat", "RED", 1}, Item{"Resource", "SOFT", 70}};
    Item Remained;

    EXPECT_TRUE(Inventory().BuyItem(Hat, Remained, true));
    // Remained has two meanings: after a purchase it is the gold left, 100 - 70 = 30; after a
    // refusal it is the gold missing, 70 - 30 = 40.
    EXPECT_EQ(Remained.Amount, 30);
    EXPECT_FALSE(Inventory().BuyItem(Hat, Remained, true));
    EXPECT_EQ(Remained.Amount, 40);
    EXPECT_TRUE(Inventory().HasItem("RED", 1, "Hat"));
    // The amount counts too: owning one hat does not answer a request for two.
    EXPECT_FALSE(Inventory().HasItem({"Hat", "RED", 2}));
}

TEST_F(UserTest, OnlyResourcesAreAnnouncedAndLootBoxesAreNotKept) {
    Load();
    std::vector<int> Deltas;
    Inventory().EventOnResChange.Add([&](const Item&, int Delta, bool) { Deltas.push_back(Delta); });

    // The hat carries the UID "RATING" to show that the type matters as well. It must neither be
    // announced nor move the league.
    Inventory().Add({{"Hat", "RATING", 1}, {"LootBox", "BIG", 2}, {"Resource", "SOFT", 3}}, false);
    Inventory().PayItem(4);
    Inventory().Dispose();
    // After Dispose the listeners are gone, so this 5 does not appear among the deltas.
    Inventory().AddGold(5);

    EXPECT_THAT(Deltas, ElementsAre(3, -4));
    EXPECT_EQ(Inventory().GetUserItem("LootBox", "BIG"), nullptr);
    EXPECT_EQ(League().CurrentAmount, 0);
}

TEST_F(UserTest, CompleteProgressUnlocksTheNextHeroButNeverOnePastTheLast) {
    Load();
    const int Last = static_cast<int>(Configs::GetHeroes().size()) - 1;
    struct FCase {
        int Index;
        float Percent;
        std::optional<int> Unlocked;
    };
    // Indices count from 0 but the returned hero number from 1, so index 2 unlocks hero 4. INT_MAX
    // is there because adding 1 to it before the range check would overflow.
    for (const auto& [Index, Percent, Unlocked] :
         {FCase{2, 1.2f, 4}, {0, 1, 2}, {0, 0.999f, {}}, {Last - 1, 1, Last + 1}, {Last, 1, {}}, {INT_MAX, 1, {}}}) {
        SCOPED_TRACE(Index);
        Profile().OpenedSkinIdx = Index;
        Profile().OpenedSkinPercent = Percent;

        EXPECT_EQ(Game().User->GotNewSkin(), Unlocked);
        EXPECT_EQ(Profile().OpenedSkinIdx, Unlocked ? Index + 1 : Index);
        // Progress above 1 is not carried over: 1.2 becomes 0. When nothing unlocks, it stays as
        // it was.
        EXPECT_EQ(Profile().OpenedSkinPercent, Unlocked ? 0 : Percent);
    }
}

TEST(FUser, EachUpgradeRaisesItsOwnLevel) {
    using enum ELobbyBoostType;
    FUser Upgraded = FUser::New();
    // The last value is no member of the enum and must leave the levels alone. One, two and three
    // upgrades from level 1 give speed 2, power 3 and income 4.
    for (const auto Type : {SPEED, POWER, POWER, INCOME, INCOME, INCOME, static_cast<ELobbyBoostType>(3)}) {
        Upgraded.Increase(Type);
    }
    EXPECT_EQ(Upgraded.UnitData, (FUnitData{"SHADE", 3, 2, 4}));
}

TEST(Stats, UpdatesAddOrSet) {
    Stats Record;
    EXPECT_EQ(Record.Get("Wins"), 0);
    EXPECT_EQ(Record.Update("Wins", 2, false), 2);
    EXPECT_EQ(Record.Update("Wins", 3, false), 5);
    // The last argument chooses between adding (false) and setting (true): 2 + 3 = 5, then 3
    // replaces the 5.
    EXPECT_EQ(Record.Update("Wins", 3, true), 3);
    EXPECT_EQ(Record.Get("Wins"), 3);
    // An empty key is ignored and reads as 0, even when a value is set.
    EXPECT_EQ(Record.Update("", 3, true), 0);
}

}  // namespace
}  // namespace Gorvane
