/*
 * Checks when coroutines resume, what ends them and how their results, errors and cancellations
 * come out. Most tests start a coroutine that writes to an int by reference, move the simulated
 * frames on with Step or Advance and read the int in between. Routines end when their host is
 * deactivated or destroyed, while a task outlives deactivation and carries its result or exception
 * up through co_await.
 */
#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/MainThread.h"
#include "engine/testing/Harness.h"

#include <gmock/gmock.h>

#include <thread>

namespace Engine {
namespace {

// Never returns, so something outside has to end it. Each lap awaits the same wait afresh, so
// Count tells how many waits have ended.
Routine CountAfter(WaitForSeconds Wait, int& Count) {
    for (;;) {
        co_await Wait;
        ++Count;
    }
}

Task<int> Doubled(int Value) {
    co_await WaitForSeconds(1);
    if (Value < 0) {
        throw std::runtime_error("negative");
    }
    co_return Value * 2;
}

// Result is written only after Doubled has returned, so a throw or a cancellation during its wait
// leaves the old value in place.
Task<> StoreDoubled(int Value, int& Result) {
    Result = co_await Doubled(Value);
}

// Bases are built before members, so the harness is already up when Host creates its object.
struct Coroutines : testing::Test, Harness {
    Ref<Behaviour> Host = &Object::Create("Host").AddComponent<Behaviour>();
    int Count = 0;
};

TEST(Waits, EndOnTheFirstFrameAtOrPastTheirEndOnTheirOwnClock) {
    struct FCase {
        WaitForSeconds Wait;
        float TimeScale;
        int Frames;  // 0: never
    };
    // At 60 frames a second, 0.51 s is 30.6 frames and ends on the 31st; at a scale of 2, one
    // second takes 30. A zero wait still takes one frame, and a scale of 0 holds up the scaled
    // wait but not the real-time one.
    for (const FCase& Case :
         {FCase{WaitForSeconds(1), 1, 60}, FCase{WaitForSeconds(0.3f), 1, 18}, FCase{WaitForSeconds(0.51), 1, 31},
          FCase{WaitForSeconds(0), 1, 1}, FCase{WaitForSeconds(1), 2, 30}, FCase{WaitForSeconds(1), 0, 0},
          FCase{WaitForSecondsRealtime(1), 0, 60}, FCase{NextFrame(), 0, 1}}) {
        SCOPED_TRACE(Case.Frames);
        Harness Game;
        int Count = 0;
        Time::SetTimeScale(Case.TimeScale);
        Object::Create("Host").AddComponent<Behaviour>().StartRoutine(CountAfter(Case.Wait, Count));
        // Five waits in a row show whether rounding adds up: at 18 frames each, 89 steps must give
        // 4 and the 90th 5.
        Game.Step(Case.Frames ? Case.Frames * 5 - 1 : 600);
        EXPECT_EQ(Count, Case.Frames ? 4 : 0);
        Game.Step();
        EXPECT_EQ(Count, Case.Frames ? 5 : 0);
    }
}

TEST(Routines, EndWithTheirHostButNotWhenItIsOnlyDisabled) {
    struct FCase {
        const char* Name;
        void (*Change)(Behaviour&, RoutineHandle&);
        bool bGoesOn;
    };
    const FCase Cases[] = {
        {"stop", [](Behaviour&, RoutineHandle& Handle) { Handle.Stop(); }, false},
        {"stop all", [](Behaviour& Host, RoutineHandle&) { Host.StopAllRoutines(); }, false},
        {"destroy", [](Behaviour& Host, RoutineHandle&) { Object::DestroyImmediate(&Host.GetObject()); }, false},
        {"off and on again",
         [](Behaviour& Host, RoutineHandle&) {
             Host.GetObject().SetActive(false);
             Host.GetObject().SetActive(true);
         },
         false},
        {"disable", [](Behaviour& Host, RoutineHandle&) { Host.SetEnabled(false); }, true},
    };
    for (const FCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        Harness Game;
        int Count = 0;
        auto& Host = Object::Create("Host").AddComponent<Behaviour>();
        RoutineHandle Handle = Host.StartRoutine(CountAfter(NextFrame(), Count));
        Game.Step();
        Case.Change(Host, Handle);
        EXPECT_EQ(Handle.IsRunning(), Case.bGoesOn);
        Game.Step(2);
        // One count came before the change, and the two frames after it add 2 only if the routine
        // goes on.
        EXPECT_EQ(Count, Case.bGoesOn ? 3 : 1);
    }
}

TEST_F(Coroutines, OnlyRealTimeWaitsCountTimeInTheBackground) {
    int Unscaled = 0;
    Host->StartRoutine(CountAfter(WaitForSecondsRealtime(5), Count));
    Host->StartRoutine(CountAfter(WaitForSeconds(5, EClock::Unscaled), Unscaled));
    GetRuntime().EnterBackground();
    GetRuntime().EnterForeground(10);
    Step();
    // Ten seconds away would cover two waits of 5, but the second wait begins only when the
    // routine resumes, so one is counted.
    EXPECT_EQ(Count, 1);
    EXPECT_EQ(Unscaled, 0);
}

TEST_F(Coroutines, ARoutineRunsAtOnceAndAwaitsOthersConditionsAndOperations) {
    // Captures nothing on purpose of lifetime: a coroutine lambda's captures stay in its closure,
    // while its parameters are kept in the coroutine's own frame.
    const auto Body = [](Behaviour& Owner, AsyncOperation<int> Load, int& Stage) -> Routine {
        const auto Pause = []() -> Routine { co_await WaitForSeconds(1); };
        Stage = 1;
        co_await Pause();
        Stage = 2;
        co_await Owner.StartRoutine(Pause());
        Stage = 3;
        co_await WaitWhile([&] { return Stage == 3; });
        Stage = (co_await Load).value();
    };
    const AsyncOperation<int> Load;
    const RoutineHandle Handle = Host->StartRoutine(Body(*Host, Load, Count));
    EXPECT_EQ(Count, 1);
    Advance(1);
    EXPECT_EQ(Count, 2);
    Advance(2);
    EXPECT_EQ(Count, 3);
    Count = 4;
    Step(2);
    EXPECT_EQ(Count, 4);
    // The routine holds a copy of Load, so this passes only if copies share one completion.
    Load.Complete(9);
    Step();
    EXPECT_EQ(Count, 9);
    EXPECT_FALSE(Handle.IsRunning());
}

TEST_F(Coroutines, ARoutineThatDestroysItsHostRunsToItsNextWait) {
    const auto Body = [](Ref<Behaviour> Owner, int& Stage) -> Routine {
        co_await NextFrame();
        Object::DestroyImmediate(&Owner->GetObject());
        // Still runs although the host is gone; the wait after it is the one that never returns.
        Stage = 1;
        co_await NextFrame();
        Stage = 2;
    };
    Host->StartRoutine(Body(Host, Count));
    Step(3);
    EXPECT_EQ(Count, 1);
}

TEST_F(Coroutines, AnInactiveHostRefusesARoutine) {
    Host->GetObject().SetActive(false);
    EXPECT_FALSE(Host->StartRoutine(CountAfter(NextFrame(), Count)).IsRunning());
    EXPECT_EQ(GetErrors().size(), 1u);
}

TEST_F(Coroutines, ATaskGivesItsResultAndOutlivesDeactivation) {
    Host->StartTask(StoreDoubled(21, Count));
    Host->GetObject().SetActive(false);
    Advance(1);
    EXPECT_EQ(Count, 42);
}

TEST_F(Coroutines, ACancelledTaskEndsSilently) {
    CancellationSource Source;
    StoreDoubled(1, Count).Forget(Source.GetToken());
    Host->StartTask(StoreDoubled(2, Count));
    Advance(0.5);
    Source.Cancel();
    // The second task ends with its host, the first through its token. Both are halfway through
    // their one-second wait, so neither has written Count.
    Object::Destroy(&Host->GetObject());
    Advance(1);
    EXPECT_EQ(Count, 0);
    EXPECT_THAT(GetLog(), testing::IsEmpty());
}

TEST_F(Coroutines, AnErrorTravelsUpTheTasksAndIsLoggedOnce) {
    StoreDoubled(-1, Count).Forget();
    Advance(2);
    EXPECT_EQ(Count, 0);
    EXPECT_THAT(GetErrors(), testing::ElementsAre(testing::HasSubstr("negative")));
}

TEST_F(Coroutines, WorkFromAnotherThreadRunsInTheNextFrameOnTheMainThread) {
    std::thread::id RanOn;
    MainThread& Main = MainThread::Get();
    // Joining first makes sure that the callback has been posted before RanOn is read. A default
    // id belongs to no thread, so it shows that nothing has run yet.
    std::thread([&] { Main.Post([&] { RanOn = std::this_thread::get_id(); }); }).join();
    EXPECT_EQ(RanOn, std::thread::id());
    Step();
    EXPECT_EQ(RanOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace Engine
