/*
 * Launches bunches of reward icons towards a wallet and checks their number, timing, sound and
 * cleanup. One kind takes its icons from an object pool, the other loads them one after another.
 * In both, the bunch is an object that holds its icons as children and disappears when its work is
 * done, so the tests watch the child count and whether the Ref still holds.
 */
#include "content/ui/RewardIcons.h"

#include "content/audio/AudioContent.h"
#include "engine/assets/AssetLoader.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "tests/support/PoolScene.h"
#include "tests/support/SoundLog.h"
#include "tests/support/VectorMatchers.h"
#include "ui/framework/UIResVFX.h"
#include "ui/framework/UIResVFXBunch.h"
#include "ui/framework/UIResVFXBunchAsync.h"

#include <gmock/gmock.h>

namespace Larkspur {
namespace {

using namespace Engine;
using namespace Gorvane;

Item GoldOf(int Amount) {
    return {"Resource", "SOFT", Amount};
}

struct RewardIconsTest : testing::Test, Harness {
    RewardIconsTest() {
        Content::RegisterRewardIcons();
        Destination->SetPosition({500, 900, 0});
    }

    void MakeBunch() { Bunch = &Object::Create("Bunch"); }

    void LaunchPooled(const std::optional<Item>& Reward) {
        MakeBunch();
        Bunch->AddComponent<UIResVFXBunch>().Init(Reward ? &*Reward : nullptr, Destination, {10, 20, 0}, 2);
    }

    void LaunchAsync(int Amount) {
        MakeBunch();
        // Away from the origin, a world position differs from a local one: (10, 20, 0) taken as
        // local would end up at (110, 20, 0).
        Bunch->GetTransform().SetPosition({100, 0, 0});
        auto& Spawner = Bunch->AddComponent<UIResVFXBunchAsync>();
        Spawner.ResVFXAsyncAddressablePath = Content::AsyncRewardIconAddress;
        Spawner.Init(GoldOf(Amount), "UI/Resource/SOFT.png", Destination, {10, 20, 0}, 1).Forget();
    }

    int CountIcons() const { return Bunch->GetTransform().GetChildCount(); }
    Transform& Icon(int Index) const { return Bunch->GetTransform().GetChild(Index); }

    // Member initializers run before the constructor's body, which already moves the wallet. A Ref
    // lets a test destroy it.
    Ref<Transform> Destination = &Object::Create("Wallet").GetTransform();
    Ref<Object> Bunch;
};

TEST_F(RewardIconsTest, AmountSetsTheNumberOfIcons) {
    PoolScene::AddManager({Content::ResIconPool()});
    // The amount is the number of icons up to 12, no reward at all means 10, and zero or less
    // means none.
    for (const auto& [Reward, Icons] : std::initializer_list<std::pair<std::optional<Item>, int>>{
             {GoldOf(3), 3}, {GoldOf(40), 12}, {std::nullopt, 10}, {GoldOf(0), 0}, {GoldOf(-2), 0}}) {
        LaunchPooled(Reward);
        EXPECT_EQ(CountIcons(), Icons);
        Advance(2);
        // A bunch is released when its icons have landed; one that never had icons stays.
        EXPECT_EQ(Bunch != nullptr, Icons == 0);
    }
    // All icons are back under the pool's own object, and no round made it grow beyond 12.
    EXPECT_EQ(TheObjectPool::GetTransform()->FindChild("UIResVFX")->GetChildCount(), 12);
    EXPECT_THAT(GetErrors(), testing::IsEmpty());
}

TEST_F(RewardIconsTest, IconsBurstFlyAndLandInTurnOnGameTime) {
    constexpr double Frame = 0.01;
    PoolScene::AddManager({Content::ResIconPool()});
    Content::AddAudio(Object::Create("Game")).Init();
    Content::BuildSceneAudio();
    const SoundLog Sounds(*Audio::I->SFXSource);
    LaunchPooled(GoldOf(2));
    const Transform& First = Icon(0);
    const Transform& Second = Icon(1);

    // The icons start in turn: after 0.07 seconds only the first has appeared.
    Advance(0.07, Frame);
    EXPECT_TRUE(First.GetObject().IsActiveSelf());
    EXPECT_FALSE(Second.GetObject().IsActiveSelf());
    EXPECT_EQ(First.GetComponent<Image>()->Sprite.Address, "Resource/SOFT.png");
    Advance(0.28, Frame);
    EXPECT_THAT(First.GetLocalScale(), IsNear(Vec3(3)));
    // The icons scatter around the start point (10, 20), up to 180 sideways and 150 up or down,
    // hence the wide tolerances.
    EXPECT_NEAR(First.GetLocalPosition().x, 10, 180);
    EXPECT_NEAR(First.GetLocalPosition().y, 20, 150);

    // Two seconds of pause do not count. In game time the first icon is still flying at 0.07 +
    // 0.28 + 0.59 = 0.94 and has landed at 0.96.
    Time::SetTimeScale(0);
    Advance(2);
    Time::SetTimeScale(1);
    Advance(0.59, Frame);
    EXPECT_EQ(CountIcons(), 2);
    Advance(0.02, Frame);
    // A landed icon returns to the pool instead of being destroyed, so First can still be read.
    EXPECT_EQ(CountIcons(), 1);
    EXPECT_THAT(First.GetPosition(), IsNear(Destination->GetPosition()));
    EXPECT_THAT(First.GetLocalScale(), IsNear(Vec3(0.3f)));
    EXPECT_EQ(Sounds.Count("S_Coin"), 1);

    float Largest = 0;
    // The second icon lands on the seventh frame, which ends the bunch. Meanwhile the wallet
    // swells and settles; its peak may fall between frames, so the largest sample only has to lie
    // between 1.049 and 1.101.
    for (int Frames = 0; Frames < 30; ++Frames) {
        Step(1, Frame);
        Largest = std::max(Largest, Destination->GetLocalScale().x);
        EXPECT_EQ(Bunch != nullptr, Frames < 6) << Frames;
    }
    EXPECT_NEAR(Largest, 1.075f, 0.026f);
    EXPECT_THAT(Destination->GetLocalScale(), IsNear(Vec3(1)));
}

TEST_F(RewardIconsTest, BunchIsReleasedWhenThePoolRunsDry) {
    Pool Small = Content::ResIconPool();
    Small.Size = 2;
    Small.Resize = Pool::ResizePolicy::LIMIT;
    PoolScene::AddManager({Small});
    // The first bunch gets only the pool's two icons instead of five, and the next gets none and
    // is gone after one frame.
    LaunchPooled(GoldOf(5));
    const Ref<Object> Short = Bunch;
    LaunchPooled(GoldOf(5));
    Step();
    EXPECT_FALSE(Bunch);
    EXPECT_TRUE(Short);
    Advance(1.1);
    EXPECT_FALSE(Short);
    // Two successful takes in a row prove that both icons came back.
    EXPECT_TRUE(TheObjectPool::Get("UIResVFX") && TheObjectPool::Get("UIResVFX"));
}

TEST_F(RewardIconsTest, IconsGoAwayWhenTheirDestinationIsDestroyed) {
    PoolScene::AddManager({Content::ResIconPool()});
    LaunchPooled(GoldOf(3));
    Advance(0.4);
    // At 0.4 seconds the icons are on their way; losing their target must still return them to the
    // pool and release the bunch.
    Object::Destroy(&Destination->GetObject());
    Advance(1.5);
    EXPECT_FALSE(Bunch);
    EXPECT_EQ(TheObjectPool::GetTransform()->FindChild("UIResVFX")->GetChildCount(), 12);
}

TEST_F(RewardIconsTest, AsyncIconsArriveOneAtATimeAtAWorldPosition) {
    LaunchAsync(3);
    // One icon arrives each frame; the repeated 3 checks that no fourth follows.
    for (const int Arrived : {1, 2, 3, 3}) {
        Step();
        EXPECT_EQ(CountIcons(), Arrived);
    }
    EXPECT_THAT(Icon(2).GetPosition(), IsNear(Vec3(10, 20, 0)));
    EXPECT_EQ(Icon(2).GetComponent<Image>()->Sprite.Address, "UI/Resource/SOFT.png");
    Advance(1.2);
    EXPECT_FALSE(Bunch);
}

TEST_F(RewardIconsTest, AsyncBunchIsReleasedWhenItsLastIconFailsToLoad) {
    LaunchAsync(4);
    Step();
    // The first load has started by now, and the later ones find no template. The bunch must not
    // wait for icons that will not come.
    AssetLoader::UnregisterTemplate(Content::AsyncRewardIconAddress);
    Advance(0.5);
    EXPECT_LT(CountIcons(), 4);
    Advance(1);
    EXPECT_FALSE(Bunch);
}

TEST_F(RewardIconsTest, DestroyedAsyncBunchLeavesNoIconBehind) {
    LaunchAsync(5);
    Step(2);
    // Only part of the five icons can have arrived after two frames. The search below includes
    // inactive objects, so an icon created late would be found even if hidden.
    Object::DestroyImmediate(Bunch);
    Step(5);
    EXPECT_FALSE(Object::FindFirstOfType<UIResVFX>(EInactive::Include));
    EXPECT_THAT(GetErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Larkspur
