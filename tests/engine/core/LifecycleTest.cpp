/*
 * Pins down the order in which lifecycle hooks run when objects are created, toggled, moved,
 * destroyed, paused or replaced by a scene load. Probe components write each hook call into one
 * shared trace string, which a test empties with TakeTrace before a change and compares as a whole
 * after it. Hooks that run at once are therefore told apart from those that wait for the next
 * Step. The later tests cover references, component searches and scene loading with the same
 * probes.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/testing/Harness.h"

#include <gmock/gmock.h>

#include <utility>

namespace Engine {
namespace {

// Every hook call since the last TakeTrace, as "object.Hook".
std::string Trace;

// Empties the trace as it returns it, so a call whose result is dropped serves to discard what
// setup recorded.
std::string TakeTrace() {
    return std::exchange(Trace, "");
}

// Puts a space before each entry but the first, so that expected traces can be written as plain
// lists.
void Note(const std::string& Entry) {
    Trace += (Trace.empty() ? "" : " ") + Entry;
}

// Records a hook first and runs the test's callback after it, so whatever the callback sets off
// appears behind the hook that caused it, as in "A.Update A.Disable".
class Probe : public Behaviour {
public:
    std::string Suffix;
    // An empty function rather than none, because calling an empty std::function would throw.
    std::function<void()> DuringUpdate = [] {};
    std::function<void()> DuringDestroy = [] {};

protected:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("Enable"); }
    void Start() override { Record("Start"); }
    void Update() override {
        Record("Update");
        DuringUpdate();
    }
    void OnDisable() override { Record("Disable"); }
    void OnDestroy() override {
        Record("Destroy");
        DuringDestroy();
    }
    void OnApplicationFocus(bool bFocused) override { Record(bFocused ? "Focus" : "Blur"); }
    void OnApplicationPause(bool bPaused) override { Record(bPaused ? "Pause" : "Resume"); }

    void Record(const std::string& Hook) const { Note(GetName() + Suffix + "." + Hook); }
};

// Plain probes leave these two hooks out of the trace, which keeps fixed and late entries out of
// the table below.
class PhaseProbe final : public Probe {
protected:
    void FixedUpdate() override { Record("Fixed"); }
    void LateUpdate() override { Record("Late"); }
};

// Each N makes a separate type, so one template yields as many unrelated component types as a test
// needs.
template <int N>
class Stranger final : public Behaviour {};

class IMarked {
public:
    virtual ~IMarked() = default;
};

// IMarked is a second base with no tie to Behaviour, so finding it takes a cast across the object,
// and the resulting pointer need not equal the component's address.
class MarkedProbe final : public Probe, public IMarked {};

Probe& MakeProbe(const std::string& Name, Transform* Parent = nullptr) {
    return Object::Create(Name, Parent).AddComponent<Probe>();
}

struct Lifecycle : testing::Test, Harness {
    // The trace is shared by all tests in the program, so entries left by an earlier one have to
    // go.
    void SetUp() override { Trace.clear(); }
};

TEST(LifecycleOrder, EachChangeRunsItsHooksAtOnceAndTheRestInTheNextFrame) {
    struct FCase {
        const char* Name;
        void (*Change)(Probe& A, Probe& B);  // B is a child of A; both have started
        const char* AtOnce;
        const char* NextFrame;
    };
    // AtOnce also holds the frames that a change steps through itself. Start waits for the next
    // frame, where it precedes every Update. Deactivating an object reaches its children, while
    // disabling a component touches that component alone.
    const FCase Cases[] = {
        {"add", [](Probe&, Probe&) { MakeProbe("C"); }, "C.Awake C.Enable", "C.Start A.Update B.Update C.Update"},
        {"deactivate", [](Probe& A, Probe&) { A.GetObject().SetActive(false); }, "A.Disable B.Disable", ""},
        {"disable", [](Probe& A, Probe&) { A.SetEnabled(false); }, "A.Disable", "B.Update"},
        {"toggle keeps the order and starts once",
         [](Probe& A, Probe&) {
             A.SetEnabled(false);
             Runtime::Current().Step(0.01);
             // Enabling again must neither repeat Start nor move A behind B in the update order.
             A.SetEnabled(true);
         },
         "A.Disable B.Update A.Enable", "A.Update B.Update"},
        {"toggling a later one keeps the earlier in place",
         [](Probe&, Probe& B) {
             B.SetEnabled(false);
             Runtime::Current().Step(0.01);
             B.SetEnabled(true);
         },
         "B.Disable A.Update B.Enable", "A.Update B.Update"},
        {"disabled by its own Update",
         [](Probe& A, Probe&) {
             A.DuringUpdate = [&A] { A.SetEnabled(false); };
             Runtime::Current().Step(0.01);
         },
         "A.Update A.Disable B.Update", "B.Update"},
        {"disabled by its own Update and enabled by a later one keeps its place",
         [](Probe& A, Probe& B) {
             A.DuringUpdate = [&A, bFirst = true]() mutable {
                 // Disables only on the first call; otherwise A would switch itself off again in
                 // the frame that checks its place.
                 if (std::exchange(bFirst, false)) {
                     A.SetEnabled(false);
                 }
             };
             // A is enabled again in the middle of the frame but has had its turn, so it gets no
             // second Update until the next one.
             B.DuringUpdate = [&A] { A.SetEnabled(true); };
             Runtime::Current().Step(0.01);
         },
         "A.Update A.Disable B.Update A.Enable", "A.Update B.Update"},
        {"an inactive child stays off when its parent returns",
         [](Probe& A, Probe& B) {
             A.GetObject().SetActive(false);
             // Already off through its parent, so this records nothing, but B's own flag keeps it
             // off when A returns.
             B.GetObject().SetActive(false);
             A.GetObject().SetActive(true);
         },
         "A.Disable B.Disable A.Enable", "A.Update"},
        {"move under an inactive parent",
         [](Probe&, Probe& B) {
             Object& Off = Object::Create("Off");
             Off.SetActive(false);
             B.GetTransform().SetParent(&Off.GetTransform());
         },
         "B.Disable", "A.Update"},
        {"destroy twice",
         [](Probe& A, Probe&) {
             // Takes effect at the end of the frame: both probes still update, then both are
             // disabled before either is destroyed. The second request adds nothing.
             Object::Destroy(&A.GetObject());
             Object::Destroy(&A.GetObject());
         },
         "", "A.Update B.Update A.Disable B.Disable A.Destroy B.Destroy"},
        {"destroy now", [](Probe&, Probe& B) { Object::DestroyImmediate(&B.GetObject()); }, "B.Disable B.Destroy",
         "A.Update"},
        {"destroy now from an earlier Update",
         [](Probe& A, Probe&) { A.DuringUpdate = [&A] { Object::DestroyImmediate(&A.GetObject()); }; }, "",
         "A.Update A.Disable B.Disable A.Destroy B.Destroy"},
        {"made in an Update", [](Probe& A, Probe&) { A.DuringUpdate = [] { MakeProbe("C"); }; }, "",
         "A.Update C.Awake C.Enable B.Update"},
        {"paused", [](Probe&, Probe&) { Time::SetTimeScale(0); }, "", "A.Update B.Update"},
        {"background",
         [](Probe&, Probe& B) {
             B.GetObject().SetActive(false);
             // B is inactive and hears nothing. Focus is lost before the pause and comes back
             // after the resume.
             Runtime::Current().EnterBackground();
             Runtime::Current().EnterForeground();
         },
         "B.Disable A.Blur A.Pause A.Resume A.Focus", "A.Update"},
        {"paused alone",
         [](Probe&, Probe&) {
             Runtime::Current().SetPaused(true);
             Runtime::Current().SetPaused(false, 30);
         },
         "A.Pause B.Pause A.Resume B.Resume", "A.Update B.Update"},
    };
    for (const FCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        Harness Game;
        Probe& A = MakeProbe("A");
        Probe& B = MakeProbe("B", &A.GetTransform());
        // Gets both Start calls done, so the traces below hold only what the change causes.
        Game.Step();
        TakeTrace();

        Case.Change(A, B);
        EXPECT_EQ(TakeTrace(), Case.AtOnce);
        Game.Step();
        EXPECT_EQ(TakeTrace(), Case.NextFrame);
    }
}

TEST_F(Lifecycle, FixedStepsFollowScaledTimeAndPrecedeUpdate) {
    Object::Create("A").AddComponent<PhaseProbe>();
    TakeTrace();
    // The counts fit a fixed step of 0.02: a frame of 0.05 runs two steps and leaves 0.01, which
    // the next frame of 0.01 fills up to a third.
    Step(1, 0.05);
    EXPECT_EQ(TakeTrace(), "A.Start A.Fixed A.Fixed A.Update A.Late");
    Step(1, 0.01);
    EXPECT_EQ(TakeTrace(), "A.Fixed A.Update A.Late");
    Time::SetTimeScale(0);
    // A whole second at scale 0 adds no scaled time, so no fixed step is due, yet Update and
    // LateUpdate still run.
    Step(1, 1);
    EXPECT_EQ(TakeTrace(), "A.Update A.Late");
}

TEST_F(Lifecycle, ATemplateWakesAfterItsBuilderAndInactivePartsOnTheirFirstActivation) {
    const Template Source("T", [](Object& Root) {
        Root.AddComponent<Probe>().Suffix = "1";
        MakeProbe("Hidden", &Root.GetTransform()).GetObject().SetActive(false);
        MakeProbe("Off", &Root.GetTransform()).SetEnabled(false);
    });
    Object& Copy = Object::Instantiate(Source);
    // The suffix set in the builder is already in the trace, so Awake came after it. Hidden is on
    // an inactive object and stays asleep, while Off is merely disabled and wakes without being
    // enabled.
    EXPECT_EQ(TakeTrace(), "T1.Awake T1.Enable Off.Awake");

    Copy.GetComponent<Probe>()->Suffix = "2";
    Copy.GetTransform().FindChild("Hidden")->GetObject().SetActive(true);
    Step();
    EXPECT_EQ(TakeTrace(), "Hidden.Awake Hidden.Enable T2.Start Hidden.Start T2.Update Hidden.Update");
}

TEST_F(Lifecycle, StartsFollowCreationOrderWhateverTheOrderOfEnabling) {
    Probe& Late = MakeProbe("Late");
    Late.SetEnabled(false);
    // A disabled component gets no Start in this frame, so Late still has it due when it is
    // enabled after New was made.
    Step();
    MakeProbe("New");
    Late.SetEnabled(true);
    TakeTrace();
    Step();
    EXPECT_EQ(TakeTrace(), "Late.Start New.Start Late.Update New.Update");
}

TEST_F(Lifecycle, ABuilderThatThrowsDoesNotHoldBackLaterObjects) {
    const Template Broken("T", [](Object&) { throw std::runtime_error("broken"); });
    EXPECT_THROW(Object::Instantiate(Broken), std::runtime_error);
    // Objects made in a builder wake only once it ends. The exception has to lift that delay too,
    // or this probe would stay asleep.
    MakeProbe("A");
    EXPECT_EQ(TakeTrace(), "A.Awake A.Enable");
}

TEST_F(Lifecycle, ReferencesHoldThroughOnDestroyAndReadNullAfterwards) {
    const Ref<Probe> Parent = &MakeProbe("A");
    const Ref<Probe> Child = &MakeProbe("B", &Parent->GetTransform());
    Ref<Probe> Latecomer;
    // Runs while the hierarchy is being destroyed. Parent can still be followed here, and the
    // child added this late must be destroyed with the rest.
    Child->DuringDestroy = [&] { Latecomer = &MakeProbe("C", &Parent->GetTransform()); };

    Object::Destroy(&Parent->GetObject());
    EXPECT_TRUE(Parent);
    Step(2);
    EXPECT_FALSE(Parent);
    EXPECT_FALSE(Child);
    EXPECT_FALSE(Latecomer);
}

TEST_F(Lifecycle, SearchesFindSubclassesAndSkipInactiveObjectsUnlessAsked) {
    Object& Root = Object::Create("Root");
    Probe& Hidden = MakeProbe("Hidden", &Root.GetTransform());
    Probe& Shown = Object::Create("Shown", &Root.GetTransform()).AddComponent<PhaseProbe>();
    Hidden.GetObject().SetTag("Tagged");
    Hidden.GetObject().SetActive(false);

    EXPECT_EQ(Root.GetComponentInChildren<Probe>(), &Shown);
    // Results come in the order of the children, and the PhaseProbe counts as a Probe.
    EXPECT_THAT(Root.GetComponentsInChildren<Probe>(EInactive::Include), testing::ElementsAre(&Hidden, &Shown));
    EXPECT_EQ(Object::FindFirstOfType<Probe>(), &Shown);
    EXPECT_EQ(Object::FindFirstOfType<Probe>(EInactive::Include), &Hidden);
    EXPECT_EQ(Object::FindFirstOfType<PhaseProbe>(EInactive::Include), &Shown);
    EXPECT_EQ(Object::FindWithTag("Tagged"), nullptr);
    // Leaf has no probe itself, so the search has to climb to Shown.
    EXPECT_EQ(Object::Create("Leaf", &Shown.GetTransform()).GetComponentInParent<Probe>(), &Shown);
}

TEST_F(Lifecycle, SearchesByABaseTellTheTypesApartHoweverManyTheyMeet) {
    Object& Holder = Object::Create("Holder");
    // More kinds that are no Probe than a search remembers.
    [&]<int... N>(std::integer_sequence<int, N...>) {
        (Holder.AddComponent<Stranger<N>>(), ...);
    }
    (std::make_integer_sequence<int, 20>());
    Probe& Plain = Holder.AddComponent<Probe>();
    Probe& Phased = Holder.AddComponent<PhaseProbe>();
    MarkedProbe& Marked = Holder.AddComponent<MarkedProbe>();
    // The second round asks the same questions again, so answers remembered from the first are put
    // to the test as well.
    for (int Round = 0; Round < 2; ++Round) {
        SCOPED_TRACE(Round);
        EXPECT_THAT(Holder.GetComponents<Probe>(), testing::ElementsAre(&Plain, &Phased, &Marked));
        EXPECT_EQ(Holder.GetComponent<IMarked>(), static_cast<IMarked*>(&Marked));
        EXPECT_EQ(Holder.GetComponentInChildren<PhaseProbe>(), &Phased);
    }
}

TEST_F(Lifecycle, ASceneLoadEndsTheOldSceneBuildsTheNewOneAndThenAnnouncesIt) {
    SceneManager::Register("Level", [] { MakeProbe("New"); });
    SceneManager::SceneLoaded().Add([](const std::string& Name, ELoadSceneMode) { Note("Loaded:" + Name); });
    MakeProbe("Old");
    Object& Kept = Object::Create("Kept");
    Kept.DontDestroyOnLoad();
    MakeProbe("KeptChild", &Kept.GetTransform());
    // Uses up the Start calls and moves time on, so that time since the level load later differs
    // from total time.
    Advance(1);
    TakeTrace();

    const auto Load = SceneManager::LoadSceneAsync("Level");
    EXPECT_FALSE(Load.IsDone());
    Step();
    // The old scene gets its last Update before it ends. KeptChild survives because its root is
    // kept, and listeners hear of the load when the new objects are already awake.
    EXPECT_EQ(TakeTrace(), "Old.Update KeptChild.Update Old.Disable Old.Destroy New.Awake New.Enable Loaded:Level");
    EXPECT_TRUE(Load.Succeeded());
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Level");
    Step(1, 0.25);
    EXPECT_EQ(TakeTrace(), "New.Start KeptChild.Update New.Update");
    EXPECT_NEAR(Time::TimeSinceLevelLoad(), 0.25, 1e-9);
}

TEST_F(Lifecycle, AnUnknownSceneIsLoggedAndTheCurrentOneStays) {
    const Ref<Probe> Current = &MakeProbe("A");
    // A load that fails is done at once, so code that waits for it does not hang.
    EXPECT_TRUE(SceneManager::LoadSceneAsync("Nowhere").IsDone());
    Step();
    EXPECT_TRUE(Current);
    EXPECT_THAT(GetErrors(), testing::ElementsAre("Unknown scene 'Nowhere'"));
}

}  // namespace
}  // namespace Engine
