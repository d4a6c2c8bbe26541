/*
 * Checks the small shared helpers: list access, random draws, text, angles, ranges, screen tests,
 * cached objects, tree searches, asset loading and links. The pure functions are compared with
 * fixed values. The others run in a Harness scene, where steps let destruction and loading finish
 * and logs or opened addresses show the outcome. AddMainCamera fixes the screen and the camera
 * size, so that edges fall on whole units.
 */
#include "foundation/util/Helpers.h"

#include "engine/assets/AssetFiles.h"
#include "engine/assets/AssetLoader.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "foundation/util/ExtensionMethods.h"
#include "foundation/util/Utils.h"
#include "platform/browser/SimulatedBrowser.h"
#include "tests/support/PoolScene.h"

#include <gmock/gmock.h>

#include <climits>
#include <set>

using namespace Engine;
using namespace Larkspur;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct HelpersTest : testing::Test, Harness {
    // Shows x from -5 to 5 and y from -10 to 10.
    static Camera& AddMainCamera() {
        Application::ScreenWidth = 1000;
        Application::ScreenHeight = 2000;
        Camera& Cam = PoolScene::AddMainCamera();
        Cam.bOrthographic = true;
        // The size is half the visible height, so y reaches 10 either way. The width follows from
        // the screen's 1000 to 2000 ratio, which gives 5.
        Cam.OrthographicSize = 10;
        return Cam;
    }

    template <class TDraw>
    static std::set<int> CollectDraws(TDraw Draw) {
        std::set<int> Seen;
        // With so many draws, missing one of three or four equally likely values is practically
        // impossible. The set also sorts them, so the tests can name the whole range.
        for (int Round = 0; Round < 200; ++Round) {
            Seen.insert(Draw());
        }
        return Seen;
    }
};

}  // namespace

TEST_F(HelpersTest, ListAccessGivesTheDefaultOutsideTheList) {
    const std::vector List{7, 8, 9};
    for (const auto& [Index, Expected] : {std::pair{-1, 0}, {0, 7}, {2, 9}, {3, 0}}) {
        EXPECT_EQ(ExtensionMethods::GetSafe(List, Index), Expected);
    }
    EXPECT_THAT(CollectDraws([&] { return Utils::GetRandomFromList(List); }), ElementsAre(7, 8, 9));
    EXPECT_EQ(ExtensionMethods::Random(std::vector<int>()), 0);
}

TEST_F(HelpersTest, RandomNumbersKeepToTheirRanges) {
    // The upper end is excluded: 5 ± 2 gives 3 to 6, never 7.
    EXPECT_THAT(CollectDraws([] { return ExtensionMethods::RandomNear(5, 2); }), ElementsAre(3, 4, 5, 6));
    // The whole range around -9 lies below 1, and results are raised to at least 1.
    EXPECT_THAT(CollectDraws([] { return ExtensionMethods::RandomNear(-9, 2); }), ElementsAre(1));

    EXPECT_THAT(ExtensionMethods::RndNums(2, 5, 3), ElementsAre(2, 3, 4));
    // The numbers are distinct, so five can't be drawn from three values, and the result is empty
    // rather than shorter.
    EXPECT_THAT(ExtensionMethods::RndNums(0, 3, 5), IsEmpty());
    EXPECT_THAT(ExtensionMethods::RndNums(5, 2, -3), IsEmpty());
    // The count is capped at 100. The width of this range doesn't fit in an int, so it has to be
    // computed in a wider type.
    EXPECT_EQ(ExtensionMethods::RndNums(INT_MIN, INT_MAX, 500).size(), 100u);
    const std::vector<int> Drawn = ExtensionMethods::RndNums(0, 6, 5);
    EXPECT_EQ(std::set(Drawn.begin(), Drawn.end()).size(), 5u);
}

TEST_F(HelpersTest, ItemsMatchOnlyByACompleteTypeAndUID) {
    // Matching is case-sensitive, which rules out "a", and the first of the two full matches is
    // given. An empty type never matches, even against the first entry, which has the same pair.
    const std::vector<Item> List{{"", "A"}, {"Resource", "a"}, {"Resource", "A", 1}, {"Resource", "A", 2}};
    EXPECT_EQ(ExtensionMethods::GetFirstWithTypeUID(List, {"Resource", "A"}), &List[2]);
    EXPECT_EQ(ExtensionMethods::GetFirstWithTypeUID(List, {"", "A"}), nullptr);
}

TEST_F(HelpersTest, TextsAreCleanedAndFormatted) {
    // Percentages round down, so -0.001 becomes -1%. 0.57f is slightly less than 0.57: multiplied
    // by 100 as a float it rounds to 57, but in double it would stay below and give 56%.
    for (const auto& [Value, Text] : {std::pair{0.456f, "45%"}, {0.999f, "99%"}, {0.57f, "57%"}, {-0.001f, "-1%"}}) {
        EXPECT_EQ(ExtensionMethods::ToPercent(Value, true), Text);
    }
    EXPECT_EQ(Utils::RemoveAllWhitespacesAndNewLines("a \r\n\tb"), "a\tb");
    // Only the low 16 bits of the key reach a UTF-16 unit, so 0x10001 acts as 1 and flips the last
    // bit of each character.
    EXPECT_EQ(Utils::XorEncryption(u"AЖ", 0x10001), u"@З");
    EXPECT_EQ(Utils::XorEncryption(u"", 1), std::nullopt);
    // Empty entries are skipped and each printed one is followed by a tab. An empty list gives an
    // empty string without brackets.
    EXPECT_EQ(Utils::ListToString(std::vector<std::optional<int>>{1, std::nullopt, 2}), "( 1\t2\t )");
    EXPECT_EQ(Utils::ListToString(std::vector<Item>{{"T", "U", 1, 2}}), "( Item: T/U [1/2]\t )");
    EXPECT_EQ(Utils::ListToString(std::vector<int>()), "");
}

TEST_F(HelpersTest, VectorsTurnCounterClockwiseAndAnglesRunClockwiseFromUp) {
    for (const float Degrees : {10.f, 90.f, 200.f, 300.f}) {
        // The vector starts pointing up, at angle 0. Turned 90 degrees counter-clockwise it points
        // left, which is 270 when measured clockwise, hence 360 - Degrees.
        EXPECT_NEAR(ExtensionMethods::Angle(ExtensionMethods::Rotate({0, 2}, Degrees)), 360 - Degrees, 1e-3);
    }
    EXPECT_NEAR(ExtensionMethods::Angle({1, 0}), 90, 1e-3);
}

TEST_F(HelpersTest, RemapClampsOnlyOnRequest) {
    // 6 lies halfway between 2 and 10, so the result is halfway between 100 and 200.
    EXPECT_EQ(Utils::Remap(6, 2, 10, 100, 200), 150);
    EXPECT_EQ(Utils::Remap(15, {0, 10}, {0, 100}, false), 150);
    EXPECT_EQ(Utils::Remap(15, {0, 10}, {0, 100}, true), 100);
    EXPECT_EQ(Utils::Remap(-5, {0, 10}, {0, 100}, true), 0);
}

TEST_F(HelpersTest, ScreenEdgesAreOffScreenUnlessWidened) {
    const Camera& Cam = AddMainCamera();
    // Each row gives a point, the extra width, the extra height and the expected answer. A point
    // exactly on an edge is outside until the screen is widened along that same axis: extra height
    // doesn't help a point at x = 6, nor extra width one at y = 10.
    const std::tuple<Vec3, float, float, bool> Cases[] = {
        {{0, 0, -5}, 0, 0, true},   {{-5, 0, 5}, 0, 0, false}, {{-5, 0, 5}, 1, 0, true},
        {{6, 0, 5}, 0, 500, false}, {{0, 10, 5}, 1, 0, false}, {{0, 10, 5}, 0, 1, true},
    };
    for (const auto& [Point, Width, Height, bOnScreen] : Cases) {
        EXPECT_EQ(ExtensionMethods::IsOnScreen(&Cam, Point, Width, Height), bOnScreen) << Point.x << " " << Point.y;
    }
    EXPECT_FALSE(ExtensionMethods::IsOnScreen(nullptr, Vec3(0)));
    // Canvas coordinates start at the centre. x = 5 is the right edge, half of 100, and y = -5 is
    // halfway down to the bottom, half of -100.
    EXPECT_EQ(ExtensionMethods::WorldToCanvasCoords({5, -5, 5}, {100, 200}), Vec2(50, -50));
}

TEST_F(HelpersTest, CachedCameraIsReplacedOnceDestroyed) {
    Camera& First = AddMainCamera();
    EXPECT_EQ(Helpers::Camera(), &First);
    ExtensionMethods::CustomDestroy(&First.GetObject());
    Step();
    // The cache must notice that its camera is gone, and must not remember the failed search
    // either, or the second camera would never be found.
    EXPECT_EQ(Helpers::Camera(), nullptr);
    const Camera& Second = AddMainCamera();
    EXPECT_EQ(Helpers::Camera(), &Second);
}

TEST_F(HelpersTest, SharedWaitsOfOneDurationKeepTheirOwnClocks) {
    // Wait is taken by value, so each coroutine keeps its own copy and can't disturb the shared
    // one or another routine.
    const auto Await = [](WaitForSeconds Wait) -> Routine { co_await Wait; };
    Behaviour& Host = Object::Create("Host").AddComponent<Behaviour>();
    const RoutineHandle OnGameTime = Host.StartRoutine(Await(Helpers::GetWaitForSeconds(0.5f)));
    const RoutineHandle OnRealTime = Host.StartRoutine(Await(Helpers::GetWaitForSecondsRealTime(0.5f)));
    // Game time stands still while real time moves on, so only the real-time wait can finish.
    Time::SetTimeScale(0);
    Advance(0.5);

    EXPECT_TRUE(OnGameTime.IsRunning());
    EXPECT_FALSE(OnRealTime.IsRunning());
    EXPECT_EQ(&Helpers::GetWaitForSeconds(0.5f), &Helpers::GetWaitForSeconds(0.5f));
}

TEST_F(HelpersTest, SubtreesAreSearchedDepthFirst) {
    Transform& Root = Object::Create("Root").GetTransform();
    // This twin is deeper but lies in the first branch, so a depth-first search meets it before
    // the shallow one. It is switched off below to show that inactive objects are searched as
    // well.
    Object& Deep = Object::Create("Twin", &Object::Create("Branch", &Root).GetTransform());
    Object& Shallow = Object::Create("Twin", &Root);
    const std::vector Images{&Deep.AddComponent<Image>(), &Shallow.AddComponent<Image>()};
    Deep.SetActive(false);

    EXPECT_EQ(ExtensionMethods::FindTransform(Root, "Twin"), &Deep.GetTransform());
    std::vector<Image*> Found;
    Utils::FindAllComponents(&Root, Found);
    EXPECT_EQ(Found, Images);
}

TEST_F(HelpersTest, SpriteChangesOnlyWhenItsLoadSucceeds) {
    AssetFiles::Override("manifests/sprites.json", R"(["Icon.png"])");
    Image& Kept = Object::Create("Kept").AddComponent<Image>();
    Image& Doomed = Object::Create("Doomed").AddComponent<Image>();
    // Loading must work for an inactive image too, since it is never switched on here.
    Kept.GetObject().SetActive(false);
    ExtensionMethods::LoadSpriteAsync(&Kept, "Icon.png");
    // The failed load comes after the good one and must leave the earlier sprite in place.
    ExtensionMethods::LoadSpriteAsync(&Kept, "Unknown.png");
    ExtensionMethods::LoadSpriteAsync(&Doomed, "Icon.png");
    // The target disappears while its load is pending, so the completion has to check that the
    // image still exists.
    Object::DestroyImmediate(&Doomed.GetObject());
    Step(2);
    EXPECT_EQ(Kept.Sprite.Address, "Icon.png");
}

TEST_F(HelpersTest, ConfigPrefabGoesUnderItsParentOrIsReported) {
    Behaviour& Host = Object::Create("Host").AddComponent<Behaviour>();
    // The template isn't registered yet, so this attempt logs an error. The child count of 1 at
    // the end shows that it left nothing behind.
    Host.StartRoutine(Utils::LoadConfigPrefab(&Host.GetTransform()));
    Step(2);
    EXPECT_EQ(CountLogs("Unable to load Confgis!"), 1);

    AssetLoader::RegisterTemplate("Assets/_RLX/Prefabs/General/Configs.prefab", [](Object&) {});
    Host.StartRoutine(Utils::LoadConfigPrefab(&Host.GetTransform()));
    Step(2);
    EXPECT_EQ(Host.GetTransform().GetChildCount(), 1);
}

TEST_F(HelpersTest, LinksComeFromTheSettings) {
    AssetFiles::Override("config/Links.json", R"({"PublisherPrivacyPolicy": "policy", "PublisherPrivacyAnchor": "#part",
        "DeveloperTermsAndPrivacy": "terms", "DeveloperSocialProfile": "social", "StorePagePrefix": "store?id="})");
    Application::Identifier = "app";
    Helpers::OnTermsLinkClick();
    Helpers::OnPrivacyLinkClick();
    Utils::OpenTermsAndPrivacyUrl();
    Utils::OpenInstagramUrl();
    Utils::OpenGameStoreUrl();
    // Without the settings file the click opens nothing, so the list below ends after five
    // entries. Privacy is the policy address with the anchor appended, and the store address is
    // the prefix followed by the application's identifier.
    AssetFiles::Override("config/Links.json", std::nullopt);
    Helpers::OnTermsLinkClick();

    EXPECT_THAT(Platform::SimulatedBrowser::Get().OpenedUrls,
                ElementsAre("policy", "policy#part", "terms", "social", "store?id=app"));
}
