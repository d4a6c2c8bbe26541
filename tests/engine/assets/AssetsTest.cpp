/*
 * Tests the asset layer: JSON records and configs, files found by name, asynchronous loading and
 * instancing, and animation curves. The tests on the harness put file contents in place with
 * AssetFiles::Override or register templates, and read failures back through GetErrors. Loads are
 * only requested at first and finish during Step, so the checks stand on both sides of that call.
 * The JSON and curve tests work on plain values.
 */
#include "engine/assets/AnimationCurve.h"
#include "engine/assets/AssetFiles.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/ConfigAssets.h"
#include "engine/assets/Resources.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct FSampleRecord {
    // Not zero, so that a member missing from the text can be told from one that was read as 0.
    int Count = 5;
    float Share = 0;
    std::optional<std::string> Name;
};
ENGINE_DEFINE_JSON_RECORD(FSampleRecord, Count, Share, Name)

struct FSampleConfig {
    int Count = 0;
    Vec2 Size{0};
};
// Unlike a record, a config must have all its fields: a missing Size makes the load fail below.
ENGINE_DEFINE_JSON_CONFIG(FSampleConfig, Count, Size)

struct Assets : testing::Test, Harness {};

TEST(Json, RecordsKeepTheirOrderAndShortFloatsAndTolerateMissingMembers) {
    // The share is written in its short form 0.2, not with the extra digits that widening the
    // float to a double would bring. An empty optional is written as null rather than left out.
    EXPECT_EQ(DumpJson(FSampleRecord{3, 0.2f}), R"({"Count":3,"Share":0.2,"Name":null})");
    const auto Read = FromJson<FSampleRecord>(ParseJson(R"({"Share":0.57,"Unknown":1})"));
    EXPECT_EQ(Read.Count, 5);
    EXPECT_EQ(Read.Share, 0.57f);
}

TEST(Json, BadTextIsAlwaysAJsonError) {
    // Besides broken text, this covers well-formed text that does not fit the record. 2147483648
    // is one more than a 32-bit int holds, 1e39 is too large for a float and 1e999 even for a
    // double. The 100,000 nested arrays could exhaust the stack of a parser that recurses without
    // a limit.
    for (const std::string& Text : std::initializer_list<std::string>{
             "", "{", "[]", R"({"Count":"1"})", R"({"Count":1.5})", R"({"Count":2147483648})", R"({"Share":1e39})",
             R"({"Share":1e999})", R"({"Name":1})", std::string(100'000, '[') + std::string(100'000, ']')}) {
        EXPECT_THROW(FromJson<FSampleRecord>(ParseJson(Text)), JsonError) << Text.substr(0, 30);
    }
}

TEST_F(Assets, ABadConfigIsLoggedWithItsFileAndField) {
    // An override with nullopt makes the file count as missing; the other texts fail in parsing,
    // in a field's presence or in its shape.
    const std::pair<std::optional<std::string>, const char*> Cases[] = {
        {std::nullopt, "config/Sample.json is missing"},
        {"{", "config/Sample.json is malformed: Invalid JSON"},
        {R"({"Count":1})", "'Size' is missing"},
        {R"({"Count":1,"Size":[1]})", "'Size' must be an array of 2 numbers"},
    };
    for (const auto& [Text, Error] : Cases) {
        // ElementsAre wants exactly one error, so the entry from the case before has to go first.
        ClearLog();
        AssetFiles::Override("config/Sample.json", Text);
        EXPECT_FALSE(ConfigAssets::Load<FSampleConfig>("Sample"));
        EXPECT_THAT(GetErrors(), ElementsAre(HasSubstr(Error)));
    }
    AssetFiles::Override("config/Sample.json", R"({"Count":1,"Size":[2,3]})");
    EXPECT_EQ(ConfigAssets::Load<FSampleConfig>("Sample").value().Size, Vec2(2, 3));
}

TEST_F(Assets, ResourcesAreFoundByNameAndCannotLeaveTheirFolder) {
    AssetFiles::Override("resources/Note.txt", "text");
    EXPECT_EQ(Resources::Load("Note"), "text");
    EXPECT_EQ(Resources::Load("Absent"), std::nullopt);
    // Checked before the paths below add their errors: a name that is merely absent is not logged,
    // while leaving the folder is.
    EXPECT_THAT(GetErrors(), testing::IsEmpty());
    EXPECT_EQ(Resources::Load("../../CMakePresets"), std::nullopt);
    EXPECT_EQ(AssetFiles::Read("/etc/passwd"), std::nullopt);
    EXPECT_THAT(GetErrors(), testing::Each(HasSubstr("Refused")));
}

TEST_F(Assets, LoadsEndInTheNextFrameAndUnknownAddressesFailWithALog) {
    // The manifest lists the sprites that exist, so UI/Icon.png loads and UI/None.png does not.
    AssetFiles::Override("manifests/sprites.json", R"(["UI/Icon.png"])");
    AssetLoader::RegisterTemplate("Things/BP_Thing.prefab", [](Object&) {});
    const auto Thing = AssetLoader::LoadAssetAsync<Template>("Things/BP_Thing.prefab");
    const auto Icon = AssetLoader::LoadAssetAsync<Sprite>("UI/Icon.png");
    const auto NoIcon = AssetLoader::LoadAssetAsync<Sprite>("UI/None.png");
    const auto NoThing = AssetLoader::InstantiateAsync("None.prefab");
    EXPECT_FALSE(Thing.IsDone() || NoThing.IsDone());

    Step();
    EXPECT_EQ(Thing.GetResult().value().GetName(), "BP_Thing");
    EXPECT_TRUE(Icon.Succeeded());
    EXPECT_TRUE(NoIcon.IsDone() && NoThing.IsDone());
    EXPECT_FALSE(NoIcon.Succeeded() || NoThing.Succeeded());
    // The errors come in the order of the requests, and the two loads that succeed add none.
    EXPECT_THAT(GetErrors(), ElementsAre(HasSubstr("UI/None.png"), HasSubstr("None.prefab")));
}

TEST_F(Assets, InstancesGoUnderALivingParentAndCanBeReleased) {
    AssetLoader::RegisterTemplate("BP_Thing.prefab", [](Object&) {});
    Object& Parent = Object::Create("Parent");
    Object& Gone = Object::Create("Gone");
    const auto Placed = AssetLoader::InstantiateAsync("BP_Thing.prefab", &Parent.GetTransform());
    const auto Orphaned = AssetLoader::InstantiateAsync("BP_Thing.prefab", &Gone.GetTransform());
    // The parent goes between the request and the frame that would finish it, so that request
    // fails instead of placing an instance elsewhere.
    Object::DestroyImmediate(&Gone);
    Step();

    const Ref<Object> Instance = Placed.GetResult().value();
    EXPECT_EQ(Instance->GetParent(), &Parent);
    EXPECT_FALSE(Orphaned.Succeeded());
    // The loader did not make Parent, so it declines to release it.
    EXPECT_FALSE(AssetLoader::ReleaseInstance(Parent));
    EXPECT_TRUE(AssetLoader::ReleaseInstance(*Instance));
    // The release is checked a frame later, when the reference has turned empty because its object
    // is gone.
    Step();
    EXPECT_FALSE(Instance);
}

TEST(AnimationCurve, IsCubicHermiteBetweenKeysAndFlatOutside) {
    // Each key is a time, a value, an incoming and an outgoing slope. Halfway from 0 to 2 the
    // values give (1 + 3) / 2 = 2, and the slopes 2 and -1 add 2 * (2 + 1) / 8 = 0.75, which makes
    // 2.75.
    const AnimationCurve Curve({{0, 1, 0, 2}, {2, 3, -1, 0}, {4, 7, 0, 0}});
    for (const auto& [Time, Value] : std::initializer_list<std::pair<float, float>>{
             {-5, 1}, {0, 1}, {0.5f, 1.96875f}, {1, 2.75f}, {2, 3}, {2.5f, 3.625f}, {4, 7}, {9, 7}}) {
        EXPECT_FLOAT_EQ(Curve.Evaluate(Time), Value) << Time;
    }
    // The line climbs 20 in 4, so after 1 it has gone from 10 to 15. A curve without keys gives 0.
    EXPECT_FLOAT_EQ(AnimationCurve::Linear(0, 10, 4, 30).Evaluate(1), 15);
    EXPECT_EQ(AnimationCurve().Evaluate(1), 0);
}

}  // namespace
}  // namespace Engine
