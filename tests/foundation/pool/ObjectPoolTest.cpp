/*
 * Requests, returns and destroys pooled copies through the static TheObjectPool calls and the
 * extension methods, then checks which copy came back and in what state. The fixture builds a
 * manager with one pool, "Fx", and names each copy by template and ID, so a run of requests reads
 * as a string. PlayRecorder adds the begin and end calls each copy received. GOPool and
 * TemplatePool are also driven directly, without a manager. Harness supplies the clock and the
 * logged errors, which show whether a refusal was silent or reported.
 */
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "foundation/pool/GOPool.h"
#include "foundation/pool/PoolExtensionMethods.h"
#include "foundation/pool/TemplatePool.h"
#include "foundation/util/ExtensionMethods.h"
#include "tests/support/PoolScene.h"

#include <gmock/gmock.h>

// The address sanitizer's; null in a build without it.
extern "C" [[gnu::weak]] int __sanitizer_install_malloc_and_free_hooks(void (*OnAllocate)(const void*, std::size_t),
                                                                       void (*OnFree)(const void*));

namespace Larkspur {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;
using enum Pool::ResizePolicy;

// Records the calls in order, so "BEB" means begun, ended and begun again.
struct PlayRecorder final : Component, TheObjectPool::IPoolObject {
    void PoolBeginPlay() override { Calls += 'B'; }
    void PoolEndPlay() override { Calls += 'E'; }

    std::string Calls;
};

Template Pooled(std::string Name, float Lifetime = -1) {
    // The lifetime is captured by value because the builder runs after Pooled has returned, when a
    // reference to the parameter would dangle.
    return {std::move(Name), [Lifetime](Object& Root) {
                Root.AddComponent<PoolObject>().Lifetime = Lifetime;
                Root.AddComponent<PlayRecorder>();
            }};
}

// It has no PoolObject, so a pool can't be built from it and the extension methods must treat its
// copies as ordinary objects.
const Template Unpooled("Plain", [](Object&) {});

struct ObjectPoolTest : testing::Test, Harness {
    static void Build(int Size, Pool::ResizePolicy Policy) {
        // With two templates the copies alternate while the ID counts on: size 3 gives A0, B1 and
        // A2.
        PoolScene::AddManager({{"Fx", {Pooled("A"), Pooled("B")}, Size, Policy}});
    }

    // The name and ID of the copy that a request gets.
    static std::string Take() {
        const Object* Copy = TheObjectPool::Get("Fx");
        return Copy ? Copy->GetName() + std::to_string(Copy->GetComponent<PoolObject>()->PoolID) : "-";
    }
};

TEST_F(ObjectPoolTest, PolicyDecidesWhatAnExhaustedPoolGives) {
    struct Case {
        Pool::ResizePolicy Policy;
        int Size;
        const char* Copies;
    };
    // After three copies, LIMIT refuses, GROW makes B3, A4 and B5 in the same alternation, and
    // REUSE starts again at A0. A size of zero or below gives nothing under either GROW or REUSE,
    // and none of these cases logs an error.
    for (const Case& Each : {Case{LIMIT, 3, "A0B1A2---"},
                             {GROW, 3, "A0B1A2B3A4B5"},
                             {REUSE, 3, "A0B1A2A0B1A2"},
                             {GROW, 0, "------"},
                             {REUSE, -1, "------"}}) {
        Restart();
        Build(Each.Size, Each.Policy);
        std::string Copies;
        for (int Request = 0; Request < 6; ++Request) {
            Copies += Take();
        }
        EXPECT_EQ(Copies, Each.Copies);
        EXPECT_THAT(GetErrors(), IsEmpty());
    }
}

TEST_F(ObjectPoolTest, ReuseTakesOverTheCopyActivatedLongestAgo) {
    Build(2, REUSE);
    Object* First = TheObjectPool::Get("Fx");
    Step();
    Object* Second = TheObjectPool::Get("Fx");
    Step();
    // Switching First off and on makes its activation the latest, so Second is now the oldest
    // although it was taken later. The steps between give the activations different times.
    PoolExtensionMethods::PoolSetActive(First, false);
    PoolExtensionMethods::PoolSetActive(First, true);

    EXPECT_EQ(PoolExtensionMethods::PoolInstantiate("Fx", {1, 2, 3}, NoRotation), Second);
    EXPECT_EQ(Second->GetTransform().GetPosition(), Vec3(1, 2, 3));
    // B when first taken, E when taken over while still active, and B for the new request.
    EXPECT_EQ(Second->GetComponent<PlayRecorder>()->Calls, "BEB");
}

TEST_F(ObjectPoolTest, PutBackReturnsTheCopyToItsHolderOnce) {
    Build(2, LIMIT);
    Object* Copy = TheObjectPool::Get("Fx", {1, 0, 0});
    Transform& Borrower = Object::Create("Hero").GetTransform();
    Borrower.SetPosition({5, 5, 0});
    // The local position stays (1, 0, 0) under a parent at (5, 5, 0), so the copy now stands at
    // (6, 5, 0). Returning it must move it back under its holder by local position, or the offset
    // of the borrower would stay with it.
    Copy->GetTransform().SetParent(&Borrower, EKeep::Local);

    ExtensionMethods::CustomDestroy(Copy);
    EXPECT_FALSE(Copy->IsActiveSelf());
    // The copy is already back, so neither a second return nor a late activation may touch it.
    // Otherwise it could be queued twice and handed to two users.
    PoolExtensionMethods::PoolDestroy(Copy);
    PoolExtensionMethods::PoolSetActive(Copy, true);

    EXPECT_FALSE(Copy->IsActiveSelf());
    EXPECT_EQ(Copy->GetTransform().GetParent(), TheObjectPool::GetTransform()->FindChild("Fx"));
    EXPECT_EQ(Copy->GetTransform().GetLocalPosition(), Vec3(1, 0, 0));
    EXPECT_EQ(Copy->GetComponent<PlayRecorder>()->Calls, "BE");
    // Idle copies are given in the order they became idle: B1 has waited since the build, and A0
    // went in behind it.
    EXPECT_EQ(Take(), "B1");
    // This request names no position, so the copy still stands where its earlier use put it.
    EXPECT_EQ(TheObjectPool::Get("Fx", false), Copy);
    EXPECT_EQ(Copy->GetTransform().GetPosition(), Vec3(1, 0, 0));
    EXPECT_EQ(Take(), "-");
    EXPECT_THAT(GetErrors(), IsEmpty());
}

TEST_F(ObjectPoolTest, TakingAndReturningAllocatesNothing) {
    if (!__sanitizer_install_malloc_and_free_hooks) {
        GTEST_SKIP() << "Allocations are counted by the address sanitizer.";
    }
    // The hook is a plain function pointer, so its lambda can't capture and the counter needs
    // static storage. Being thread_local, it leaves out allocations made by other threads.
    static thread_local int Allocations = 0;
    __sanitizer_install_malloc_and_free_hooks([](const void*, std::size_t) { ++Allocations; }, [](const void*) {});
    Build(8, REUSE);
    Step();
    // Building the pool must have been counted. If the hook weren't working, the zeros expected
    // below would prove nothing.
    ASSERT_GT(Allocations, 0);

    // Fresh copies first, then ones taken over and ones that were put back, with a frame after each round.
    for (int Round = 0; Round < 3; ++Round) {
        Allocations = 0;
        for (int Request = 0; Request < 8; ++Request) {
            TheObjectPool::Get("Fx");
        }
        // All eight copies are in use by now, so this ninth request has to take one over before it
        // is returned.
        ExtensionMethods::CustomDestroy(TheObjectPool::Get("Fx"));
        EXPECT_EQ(Allocations, 0) << Round;
        Step();
    }
}

TEST_F(ObjectPoolTest, LifetimeRunsOnGameTimeFromEachActivation) {
    PoolScene::AddManager({{"Brief", {Pooled("A", 2)}, 1, LIMIT}, {"Lasting", {Pooled("B")}, 1, LIMIT}});
    const Object* Lasting = TheObjectPool::Get("Lasting");
    for (int Round = 0; Round < 2; ++Round) {
        const Object* Brief = TheObjectPool::Get("Brief");
        ASSERT_TRUE(Brief);
        // Seven steps of 0.25 make 1.75 of the 2 seconds. The 3 seconds at time scale 0 add
        // nothing, and the single step after them reaches 2.00. The second round repeats this, so
        // the time must start afresh with each activation, and the pool's only copy must have come
        // back.
        Step(7, 0.25);
        Time::SetTimeScale(0);
        Advance(3);
        EXPECT_TRUE(Brief->IsActiveSelf());
        Time::SetTimeScale(1);
        Step(1, 0.25);
        EXPECT_FALSE(Brief->IsActiveSelf());
    }
    EXPECT_TRUE(Lasting->IsActiveSelf());
}

TEST_F(ObjectPoolTest, WithoutAManagerNothingIsGivenOrCreated) {
    EXPECT_FALSE(TheObjectPool::Get("Fx"));
    EXPECT_FALSE(TheObjectPool::PlayVFX("Fx", Vec3(0), NoRotation));
    EXPECT_FALSE(TheObjectPool::Has("Fx"));
    EXPECT_FALSE(TheObjectPool::GetSceneObject("Fx"));
    EXPECT_FALSE(TheObjectPool::GetMaterial(0));
    EXPECT_FALSE(TheObjectPool::GetTransform());
    // Of all these calls only the return logs an error. Exist is checked last, to show that none
    // of them created a manager on the way.
    PoolExtensionMethods::PoolDestroy(&Object::Instantiate(Pooled("A")));
    EXPECT_FALSE(TheObjectPool::Exist());
    EXPECT_THAT(GetErrors(),
                ElementsAre("[ERROR] Trying to Put Back object to Pool -> But there is no TheObjectPool exists."));
}

TEST_F(ObjectPoolTest, MisuseIsLoggedAndChangesNothing) {
    // The second "Fx" is ignored: the pool still gives A0 and then refuses, as the first entry's
    // size 1 and LIMIT demand. Neither this duplicate nor the request with an empty tag logs an
    // error.
    PoolScene::AddManager({{"Fx", {Pooled("A")}, 1, LIMIT}, {"Fx", {Pooled("B")}, 5, GROW}, {"Bad", {Unpooled}, 1}});
    auto& Stray = *Object::Instantiate(Pooled("Stray")).GetComponent<PoolObject>();
    EXPECT_FALSE(TheObjectPool::Get(""));
    EXPECT_FALSE(TheObjectPool::Get("Bad"));
    TheObjectPool::PutBack(nullptr);
    Stray.Init("Other", 0);
    TheObjectPool::PutBack(&Stray);
    // The tag now names a real pool, but with capacity 1 its only valid ID is 0. PutBack must
    // check the range before it uses the ID as an index.
    Stray.Init("Fx", 1);
    TheObjectPool::PutBack(&Stray);

    EXPECT_THAT(GetErrors(), ElementsAre("[ERROR] Missing PoolObject component! Bad",
                                         "Pools [ERROR] Unable to Find Pool with TAG: Bad",
                                         "[ERROR] Trying to return NULL Object to the pool!",
                                         "Pools [ERROR] Unable to Find Pool with TAG: Other",
                                         "[ERROR] ObjectsInUse Capacity is nit proper! PoolID: 1 Capacity: 1"));
    EXPECT_TRUE(Stray.GetObject().IsActiveSelf());
    EXPECT_EQ(Take(), "A0");
    EXPECT_EQ(Take(), "-");
}

TEST_F(ObjectPoolTest, ObjectsWithoutAPoolAreHandledPlainly) {
    const Ref<Object> Plain = &Object::Instantiate(Unpooled);
    PoolExtensionMethods::PoolSetActive(Plain, false);
    EXPECT_FALSE(Plain->IsActiveSelf());
    PoolExtensionMethods::PoolDestroy(Plain);
    // Destruction is complete only after a step, and then the Ref turns null. The two calls that
    // follow get that null and log one error each.
    Step();
    EXPECT_FALSE(Plain);
    PoolExtensionMethods::PoolDestroy(Plain);
    PoolExtensionMethods::PoolSetActive(Plain, true);
    EXPECT_EQ(CountLogs("[ERROR] Custom Destroy on Destroed Game Object"), 2);
}

TEST_F(ObjectPoolTest, OnlyRuntimeAddBuildsAPoolAfterInit) {
    TheObjectPool& Manager = PoolScene::AddManager({});
    Manager.Add(Pooled("Listed"), 1, LIMIT);
    // Add only lists an entry, and a template name that is already listed isn't added again.
    // RuntimeAdd builds its pool at once without lengthening the list, and skips an empty template
    // silently.
    Manager.Add(Pooled("Listed"), 2, LIMIT);
    Manager.RuntimeAdd(Pooled("Built"), 1, LIMIT);
    Manager.RuntimeAdd({}, 1, LIMIT);
    EXPECT_EQ(Manager.Pools.size(), 1U);
    EXPECT_FALSE(TheObjectPool::Has("Listed"));
    // The position far to the side is refused before a copy is taken, so the pool's single copy is
    // still there for the next call.
    EXPECT_FALSE(TheObjectPool::PlayVFX("Built", {100, 0, 10}, NoRotation));
    EXPECT_TRUE(TheObjectPool::PlayVFX("Built", {0, 0, 10}, NoRotation));
    EXPECT_THAT(GetErrors(), IsEmpty());
}

TEST_F(ObjectPoolTest, SceneObjectsAndMaterialsAreFoundSafely) {
    Object& Gate = Object::Create("Gate");
    const MaterialPtr Glass = Material::Create("Glass");
    Object::Instantiate(Template("Pools", [&](Object& Root) {
        auto& Manager = Root.AddComponent<TheObjectPool>();
        // The lookup has to pass over the null entry, and of two objects with the same name it
        // gives the first.
        Manager.SceneObjects = {nullptr, &Gate, &Object::Create("Gate")};
        Manager.Materials = {Glass};
    }));
    EXPECT_EQ(TheObjectPool::GetSceneObject("Gate"), &Gate);
    EXPECT_FALSE(TheObjectPool::GetSceneObject("Wall"));
    EXPECT_EQ(TheObjectPool::GetMaterial(0), Glass);
    EXPECT_FALSE(TheObjectPool::GetMaterial(1));
    EXPECT_THAT(GetErrors(), ElementsAre("Unable to find main Camera on the scene!"));
}

TEST_F(ObjectPoolTest, ClearedPoolNeverHandsOutADestroyedCopy) {
    GOPool Copies("Fx", {Pooled("A")}, 3, REUSE, Object::Create("Parent").GetTransform());
    // One copy is in use and two are idle, so Clear has to destroy both kinds.
    const Ref<Object> InUse = Copies.Get(Vec3(0), NoRotation, true);
    EXPECT_EQ(Copies.Count(), 3);
    Copies.Clear();
    Step();
    EXPECT_FALSE(InUse);
    EXPECT_EQ(Copies.Count(), 0);
    // REUSE finds nothing to take over in an emptied pool, so it logs an error and gives null.
    EXPECT_FALSE(Copies.Get(Vec3(0), NoRotation, true));
    EXPECT_THAT(GetErrors(), ElementsAre("[ERROR] RemoveObjectFromUse:( Fx -1"));
}

TEST_F(ObjectPoolTest, TemplatePoolKeepsALimitedNumberOfIdleCopies) {
    TemplatePool& Copies = TemplatePool::I();
    Copies.PooledPrefab = Unpooled;
    // One more than the pool keeps: the first 120 returns stay idle, and the last copy,
    // Taken[120], is destroyed.
    std::vector<Ref<Object>> Taken(121);
    for (Ref<Object>& Each : Taken) {
        Each = &Copies.Take();
    }
    for (const Ref<Object>& Each : Taken) {
        Copies.Return(*Each);
    }
    // Taken[0] is already idle and the pool is full. The repeat has to be recognised before the
    // limit is applied, or a copy that the pool still holds would be destroyed.
    Copies.Return(*Taken[0]);
    Step();
    EXPECT_EQ(GetErrors().size(), 1U);
    EXPECT_FALSE(Taken[0]->IsActiveSelf());
    EXPECT_FALSE(Taken[120]);
    // The copy returned last is taken first.
    EXPECT_EQ(&Copies.Take(), Taken[119]);
    EXPECT_TRUE(Taken[119]->IsActiveSelf());
}

}  // namespace
}  // namespace Larkspur
