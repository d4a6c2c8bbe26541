/*
 * Checks the life of a manager singleton: creation on first access, a single Init, removal of a
 * second instance, and destruction by a scene load or on request. Two subclasses stand for the two
 * lifetimes, one ending with its scene and one kept across loads.
 */
#include "foundation/core/AManager.h"

#include "engine/core/SceneManager.h"
#include "engine/testing/Harness.h"

#include <gmock/gmock.h>

namespace Larkspur {
namespace {

using namespace Engine;

class SceneKeeper final : public AManager<SceneKeeper> {
public:
    int Inits = 0;
    // Starts as true, so that a false value proves Init ran and saw no instance.
    bool bExistedDuringInit = true;

protected:
    void Init() override {
        ++Inits;
        bExistedDuringInit = Exist();
    }
};

class RunKeeper final : public AManager<RunKeeper> {
protected:
    bool DontDOnLoad() const override { return true; }
};

struct Managers : testing::Test, Harness {};

TEST_F(Managers, FirstAccessCreatesAndInitialisesOnce) {
    int Announcements = 0;
    SceneKeeper::EventInitComplete->Add([&] { ++Announcements; });
    EXPECT_FALSE(SceneKeeper::Exist());

    SceneKeeper& First = SceneKeeper::I();
    EXPECT_EQ(&SceneKeeper::I(), &First);
    EXPECT_EQ(First.GetName(), "SceneKeeper");
    EXPECT_EQ(First.Inits, 1);
    EXPECT_FALSE(First.bExistedDuringInit);
    EXPECT_FALSE(RunKeeper::Exist());
    RunKeeper::I();
    // The event belongs to one manager type, so creating RunKeeper does not raise it again.
    EXPECT_EQ(Announcements, 1);
}

TEST_F(Managers, FirstAccessFromABuilderInitialisesToo) {
    SceneManager::Register("Level", [] { EXPECT_EQ(SceneKeeper::I().Inits, 1); });
    SceneManager::LoadScene("Level");
    Step();
    EXPECT_EQ(SceneKeeper::I().Inits, 1);
    EXPECT_THAT(GetErrors(), testing::IsEmpty());
}

TEST_F(Managers, ASecondOneRemovesItsOwnObject) {
    const Ref<SceneKeeper> First = &Object::Create("First").AddComponent<SceneKeeper>();
    const Ref<SceneKeeper> Second = &Object::Create("Second").AddComponent<SceneKeeper>();
    // The second instance is turned down before its Init, but its object lives on until the next
    // frame.
    EXPECT_EQ(Second->Inits, 0);
    Step();
    EXPECT_FALSE(Second);
    EXPECT_EQ(&SceneKeeper::I(), First.Get());
    ASSERT_THAT(GetErrors(), testing::ElementsAre("Two singletons at a time!"));
    EXPECT_EQ(GetLog()[0].Context, "First");
}

TEST_F(Managers, OnlyKeptManagersSurviveASceneLoad) {
    SceneKeeper::I();
    RunKeeper::I();
    SceneManager::Register("Empty", [] {});
    SceneManager::LoadScene("Empty");
    Step();
    EXPECT_FALSE(SceneKeeper::Exist());
    EXPECT_TRUE(RunKeeper::Exist());
    EXPECT_EQ(SceneKeeper::I().Inits, 1);
}

TEST_F(Managers, DestroyClearsTheInstanceAtOnce) {
    const Ref<SceneKeeper> Old = &SceneKeeper::I();
    // With false the old object survives until the next step, yet the instance is cleared at once,
    // so the next access creates a new one.
    SceneKeeper::Destroy(false);
    const Ref<SceneKeeper> New = &SceneKeeper::I();
    EXPECT_TRUE(Old);
    Step();
    EXPECT_FALSE(Old);
    EXPECT_TRUE(New);

    SceneKeeper::Destroy(true);
    // Destroying when there is no instance does nothing and logs nothing.
    SceneKeeper::Destroy(true);
    EXPECT_FALSE(New);
    EXPECT_THAT(GetErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Larkspur
