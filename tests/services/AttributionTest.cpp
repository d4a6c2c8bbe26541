/*
 * Checks how a campaign name from the attribution service turns into advertising rules: cooldowns
 * held in an ICDData and a revenue filter held in an ROFData. The parsers are called directly with
 * single names, while further tests launch the game and look at the running manager, the
 * enciphered preference records and what the simulated services were sent. Settings and stored
 * records are put in place before the launch that is to pick them up. Restart begins a new run on
 * the same records; Reinstall drops them, so that the cases of a loop don't affect each other.
 */
#include "engine/prefs/Prefs.h"
#include "services/ads/BrenvikCustomSettings.h"
#include "services/attribution/AFAttributionSetup.h"
#include "services/attribution/XOREncryption.h"
#include "tests/services/ServicesFixture.h"

namespace Brenvik {
namespace {

using namespace Engine;
using namespace Platform;
using namespace testing;

const DateTime InstallTime = *DateTime::FromParts({2024, 1, 15, 12});

struct AttributionTest : ServicesFixture {
    void LaunchFromCampaign(const std::string& Campaign) {
        Attribution().Campaign = Campaign;
        LaunchUntilReady();
        Step(2);
    }

    static std::string Encipher(const std::string& Text) {
        return XOREncryption::Encrypt(Text, Settings()->AF_ENCRKEY);
    }
    static std::string Decipher(const char* Key) {
        return XOREncryption::Decrypt(Prefs::GetString(Key), Settings()->AF_ENCRKEY).value();
    }
};

// Up to three numbers follow ICD_: the general, session and between cooldowns. Without a readable
// first number there is no record; a later one that is unreadable or too large counts as 0, and in
// ICD_120_abc_45 the 45 behind it is lost as well.
TEST_F(AttributionTest, ParsesTheCooldownsOfACampaignName) {
    struct FCase {
        const char* Campaign;
        std::optional<ICDData> Record;
        const char* Reported = "";
    };
    // The general value takes one of three forms. 120 is play time still to be spent and is
    // repeated as the remaining play time; 86400 becomes a start date one day after the install,
    // leaving both numbers at 0; -1 sets the tutorial flag.
    const FCase Cases[] = {{"summer_ICD_120_30_45", ICDData{120, 30, 45, false, {}, 120}, "ICD_120_30_45"},
                           {"ICD_-1_0_60", ICDData{-1, 0, 60, true, {}, -1}, "ICD_-1_0_60"},
                           {"ICD_3600_1_2_tail", ICDData{3600, 1, 2, false, {}, 3600}, "ICD_3600_1_2"},
                           {"ICD_86400_60_90", ICDData{0, 60, 90, false, InstallTime.AddDays(1)}, "ICD_0_60_90"},
                           {"ICD_120_abc_45", ICDData{120, 0, 0, false, {}, 120}, "ICD_120_0_0"},
                           {"ICD_5_6_99999999999", ICDData{5, 6, 0, false, {}, 5}, "ICD_5_6_0"},
                           {"ICD_5_-6_7", ICDData{5, -6, 7, false, {}, 5}, "ICD_5"},
                           {"ICDx_ICD_5", ICDData{5, 0, 0, false, {}, 5}, "ICD_5_0_0"},
                           {"ICD_-7", ICDData{-7, 0, 0, false, {}, -7}, "Error"},
                           {"ICD_x"},
                           {"ICD_12x"},
                           {"ICD__5"},
                           {"ICDx_5"},
                           {"ICD"},
                           {"icd_1_2_3"},
                           {""}};
    for (const FCase& Case : Cases) {
        SCOPED_TRACE(Case.Campaign);
        const std::optional<ICDData> Record = AFAttributionSetup::ParseICDData(Case.Campaign, InstallTime);
        EXPECT_EQ(Record, Case.Record);
        EXPECT_EQ(Record ? Record->GetCampaignString("ICD", InstallTime) : "", Case.Reported);
    }
    // Only -7 logs an error; it still yields a record, but no cooldown text.
    EXPECT_THAT(GetErrors(), ElementsAre(StartsWith("Parsing Error! cooldownGeneral = -7, cooldownSession = 0, "
                                                    "cooldownBetween = 0,tutorialCompleteFlag = ")));
}

TEST_F(AttributionTest, ParsesTheRevenueFilterOfACampaignName) {
    struct FCase {
        const char* Campaign;
        const char* Reported = "null";
        const char* Text = "ROFData is empty";
        bool bAllowsOthers = true;
    };
    // The first ROFE must come after the first ROFS with a name in between, so ROFE_ROFS_a_ROFE
    // gives an empty filter although a proper pair follows. Doubled underscores add no blank
    // network.
    const FCase Cases[] = {{"x_ROFS_netA__netB_ROFE_y", "ROFS_netA_netB_ROFE", "netA,netB", false},
                           {"ROFSnetAROFE", "ROFS_netA_ROFE", "netA", false},
                           {"xROFE_a_ROFS_b"},
                           {"ROFE_ROFS_a_ROFE"},
                           {"ROFS_a"},
                           {"a_ROFE"},
                           {"ROFS__ROFE"},
                           {""}};
    for (const FCase& Case : Cases) {
        SCOPED_TRACE(Case.Campaign);
        const ROFData Filter = ROFData::ParseDataFromCampaignName(Case.Campaign);
        EXPECT_EQ(Filter.GetCampaignString(), Case.Reported);
        EXPECT_EQ(Filter.ToString(), Case.Text);
        EXPECT_TRUE(Filter.CheckAFRevenueSendConditions("netA"));
        // An empty filter admits any network; one with names compares them by case, so neta fails
        // where netA passes.
        EXPECT_EQ(Filter.CheckAFRevenueSendConditions("neta"), Case.bAllowsOthers);
    }
}

TEST_F(AttributionTest, EachShowConditionHoldsAtItsEdge) {
    // 55 seconds of game time within 100 real ones.
    Advance(55, 0.1);
    Time::SetTimeScale(0);
    Advance(45, 0.1);
    struct FCase {
        ICDData Record;
        float LastShown;
        bool bMet;
    };
    // The gap since the last ad runs on game time and must be exceeded: 55 - 10 = 45 is not enough
    // for 45, while 55 - 9.99 is. Session and play time run on real time and need only be reached,
    // so 100 passes and 101 does not. The start date must lie at least one tick in the past.
    const FCase Cases[] = {{{.cooldownBetween = 45}, 10, false},
                           {{.cooldownBetween = 45}, 9.99f, true},
                           {{.cooldownSession = 100}, 0, true},
                           {{.cooldownSession = 101}, 0, false},
                           {{.generalCooldownPlaytimeRemained = 100}, 0, true},
                           {{.generalCooldownPlaytimeRemained = 100.01f}, 0, false},
                           {{.generalStart = Clock::UtcNow()}, 0, false},
                           {{.generalStart = Clock::UtcNow().AddTicks(-1)}, 0, true},
                           {{.tutorialRequired = true}, 0, false},
                           {{.tutorialRequired = true, .tutorialCompleted = true}, 0, true}};
    for (const FCase& Case : Cases) {
        EXPECT_EQ(Case.Record.IsShowConditionsMet(Case.LastShown), Case.bMet) << Case.Record.ToString();
    }
}

TEST_F(AttributionTest, TheCampaignIsAppliedStoredAndReportedOnce) {
    LaunchFromCampaign("a_ICD_86400_60_90_ROFS_netA_ROFE");
    // A second report in the same run must change nothing, so its 1, 2 and 3 must not show up in
    // the manager, the record or the reports.
    Attribution().ReportConversionData(R"({"is_first_launch":true,"campaign":"ICD_1_2_3"})");

    EXPECT_EQ(AdsManager::GetCooldownBetweenInters(), 90);
    EXPECT_EQ(
        Decipher("afattrdataset"),
        R"({"cooldownGeneral":0,"cooldownSession":60,"cooldownBetween":90,"tutorialRequired":false,)"
        R"("generalStart":"2024-01-16T12:00:00Z","generalCooldownPlaytimeRemained":0.0,"tutorialCompleted":false})");
    EXPECT_EQ(Decipher("afrofdataset"), R"({"monetizationNetworks":["netA"]})");
    EXPECT_THAT(TakeReported(),
                ElementsAre(StartsWith("LevelPlayInit"),
                            R"(af_campaign {"icd_data":"ICD_0_60_90","media_source":"simulated_source",)"
                            R"("rof_data":"ROFS_netA_ROFE"})"));

    const ICDData Applied = Ads().m_icd;
    EXPECT_EQ(Applied, (ICDData{0, 60, 90, false, InstallTime.AddDays(1)}));
    Restart();
    Attribution().bFirstLaunch = false;
    LaunchFromCampaign("ICD_1_2_3");
    EXPECT_EQ(Ads().m_icd, Applied);
    EXPECT_EQ(CountLogs("[Brenvik] Not first launch"), 1);
}

TEST_F(AttributionTest, CampaignCooldownsBelowZeroAndGapsOfZeroKeepTheScenesAlsoAfterARestart) {
    struct FCase {
        const char* Campaign;
        ICDData Active;
    };
    // 60, 30 and 30 are the scene's own values. A general value below zero other than -1 and a
    // session value below zero fall back to them, and a gap does so already at zero: ICD_-7_-1_45
    // ends as 60, 30, 45.
    const FCase Cases[] = {
        {"no_rules", {60, 30, 30, false, {}, 60}},     {"ICD_0_0_0", {0, 0, 30, false, {}, 0}},
        {"ICD_-7_-1_45", {60, 30, 45, false, {}, 60}}, {"ICD_10_20_-2147483648", {10, 20, 30, false, {}, 10}},
        {"ICD_10", {10, 0, 30, false, {}, 10}},        {"ICD_-1_0_60", {-1, 0, 60, true, {}, -1}}};
    for (const FCase& Case : Cases) {
        SCOPED_TRACE(Case.Campaign);
        Reinstall();
        LaunchFromCampaign(Case.Campaign);
        EXPECT_EQ(Ads().m_icd, Case.Active);
        Restart();
        LaunchUntilReady();
        EXPECT_EQ(Ads().m_icd, Case.Active);
    }
}

TEST_F(AttributionTest, ReportsThatSayNothingLeaveTheCampaignToALaterOne) {
    SetOnline(false);
    Prefs::SetInt("UserAcceptTerms", 1);
    LaunchFromCampaign("");
    EXPECT_THAT(Attribution().LogLines.GetEntries(), ElementsAre(Pair("onConversionDataFail", _)));
    TakeReported();

    // Three of these can't be read. The fourth can, but lacks is_first_launch, so it is passed
    // over without using up the one campaign report, which the call after the loop then makes.
    for (const char* Report : {"", "[1]", "{\"is_first", R"({"campaign":"ICD_1_2_3"})"}) {
        Attribution().ReportConversionData(Report);
    }
    EXPECT_EQ(CountLogs("Unreadable conversion data"), 3);
    Attribution().ReportConversionData(R"({"is_first_launch":"true","campaign":"plain","install_time":7})");
    EXPECT_THAT(TakeReported(),
                ElementsAre(R"(af_campaign {"icd_data":"not_set","media_source":null,"rof_data":"null"})"));
    EXPECT_FALSE(Prefs::HasKey("afattrdataset"));
}

TEST_F(AttributionTest, TheGeneralCooldownCountsAcrossRuns) {
    Launch();
    GetRuntime().SetFocus(false);
    EXPECT_FALSE(Prefs::HasKey("afattrdataset")) << "the manager is not ready yet";

    for (const auto& [Before, After] : {std::pair(60, 35), std::pair(35, 10), std::pair(10, 0), std::pair(0, 0)}) {
        Restart();
        LaunchUntilReady();
        // The launch has already used part of the 25 seconds, so only the rest is added. Thus 60
        // drops to 35 and 10, and then to 0 rather than -15.
        Advance(25 - Time::UnscaledTime(), 0.1);
        GetRuntime().SetFocus(false);
        // Losing focus lowers only the stored value; the running record keeps the one it began
        // with.
        EXPECT_NEAR(Ads().m_icd.generalCooldownPlaytimeRemained, Before, 1e-3);
        EXPECT_NEAR(AFAttributionSetup::GetICD_SAVED().value().generalCooldownPlaytimeRemained, After, 1e-3);
    }
}

TEST_F(AttributionTest, UnreadableRecordsAreKeptAsideAndTheStartGoesOn) {
    // The first two don't come from the cipher; the others decipher but hold an array, a cut-off
    // object or unusable values. The last two carry one fault for each record, since the same text
    // is stored under both keys.
    for (const std::string& Stored :
         {std::string("not base64!"), std::string("AAAA"), Encipher("[1]"), Encipher("{\"cooldownBet"),
          Encipher(R"({"cooldownBetween":1e99,"monetizationNetworks":[1]})"),
          Encipher(R"({"generalStart":"soon","monetizationNetworks":"a"})")}) {
        SCOPED_TRACE(Stored);
        Reinstall();
        Prefs::SetString("afattrdataset", Stored);
        Prefs::SetString("afrofdataset", Stored);
        LaunchUntilReady();
        EXPECT_EQ(AdsManager::GetCooldownBetweenInters(), 30);
        EXPECT_FALSE(Prefs::HasKey("afattrdataset") || Prefs::HasKey("afrofdataset"));
        EXPECT_EQ(Prefs::GetString("afattrdataset_bak"), Stored);
        EXPECT_EQ(Prefs::GetString("afrofdataset_bak"), Stored);
        EXPECT_THAT(GetErrors(), ElementsAre(HasSubstr("afattrdataset_bak"), HasSubstr("afrofdataset_bak")));
    }
}

TEST_F(AttributionTest, RecordsOfAnotherKindAreKeptAsideWithTheirKind) {
    Prefs::SetInt("afattrdataset", 5);
    Prefs::SetFloat("afrofdataset", 0.5f);
    LaunchUntilReady();
    EXPECT_EQ(AdsManager::GetCooldownBetweenInters(), 30);
    EXPECT_EQ(Prefs::GetInt("afattrdataset_bak"), 5);
    EXPECT_EQ(Prefs::GetFloat("afrofdataset_bak"), 0.5f);
    EXPECT_THAT(GetErrors(), ElementsAre(HasSubstr("afattrdataset_bak"), HasSubstr("afrofdataset_bak")));
}

TEST_F(AttributionTest, WithoutTheCipherKeyAStoredRecordIsLeftAsItIs) {
    // Written while the usual key is still in force, so that the last launch can read it again.
    AFAttributionSetup::SetICD_SAVED(ICDData{.cooldownBetween = 77});
    OverrideSetting("AF_ENCRKEY", "\"\"");
    LaunchUntilReady();
    GetRuntime().SetFocus(false);

    Restart();
    LaunchUntilReady();
    EXPECT_EQ(AdsManager::GetCooldownBetweenInters(), 77);
}

TEST_F(AttributionTest, TheStoredFilterDecidesWhichRevenueIsLogged) {
    struct FCase {
        const char* Campaign;
        std::optional<double> Revenue;
        bool bLogged, bCustomEvent;
    };
    // A filter decides on two things. Its mere presence adds the custom event, even when it names
    // only netB, while the plain revenue of netA is logged if there is no filter or netA is in it.
    // A revenue of zero or none at all yields neither.
    for (const FCase& Case : std::initializer_list<FCase>{{"plain", 0.00002, true, false},
                                                          {"ROFS_netA_ROFE", 0.00002, true, true},
                                                          {"ROFS_netB_ROFE", 0.00002, false, true},
                                                          {"ROFS_netA_ROFE", 0, false, false},
                                                          {"ROFS_netA_ROFE", std::nullopt, false, false}}) {
        SCOPED_TRACE(Case.Campaign);
        Reinstall();
        LaunchFromCampaign(Case.Campaign);
        Restart();
        LaunchUntilReady();
        Mediation().OnImpressionDataReady.Raise({"netA", "name", "id", "banner", Case.Revenue});

        const FAdRevenue Revenue{
            "netA", Mediation().GetName(), "USD", 0.00002, {{"custom_AdUnitIdentifier", "id"}, {"ad_type", "banner"}}};
        // The amount goes out in plain decimals; default stream formatting would give 2e-05.
        const FAnalyticsEvent Custom{"ad_revenue_custom_netA", {{"ad_type", "banner"}, {"netA", "0.00002"}}};
        EXPECT_EQ(Attribution().Revenues.GetEntries(), std::deque(Case.bLogged ? 1 : 0, Revenue));
        EXPECT_EQ(Attribution().Events.GetEntries(), std::deque(Case.bCustomEvent ? 1 : 0, Custom));
    }
}

}  // namespace
}  // namespace Brenvik
