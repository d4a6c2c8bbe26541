/*
 * Checks in which frame strands, that is, started routines and forgotten tasks, are resumed,
 * polled and let go of. Small coroutines write what happens to them into variables of the test
 * through references: the frame of their release, the number of polls, or a letter in Order. The
 * tests move time with Step, Advance or RunUntil and compare these. Several expectations rest on
 * the order of the StartRoutine calls, so those can't be rearranged freely.
 */
#include "engine/core/Behaviour.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace Engine {
namespace {

// Notes the frame in which a coroutine's frame lets go of it.
struct FNoteRelease {
    explicit FNoteRelease(std::int64_t& At) : Frame(&At) {}
    // Moving empties the source, so of the notes passed along on the way into a coroutine only the
    // last holder writes the frame.
    FNoteRelease(FNoteRelease&& Other) noexcept : Frame(std::exchange(Other.Frame, nullptr)) {}
    ~FNoteRelease() {
        if (Frame) {
            *Frame = Time::FrameCount();
        }
    }
    std::int64_t* Frame;
};

Routine HoldLong(std::int64_t& ReleasedAt) {
    // A local of a suspended coroutine is destroyed with its frame, so a wait that is cut short
    // still records the release.
    const FNoteRelease Note(ReleasedAt);
    co_await WaitForSeconds(100);
}

Task<> HoldLongTask(std::int64_t& ReleasedAt) {
    const FNoteRelease Note(ReleasedAt);
    co_await WaitForSeconds(100);
}

// Note is a parameter because parameters live until the coroutine's frame is destroyed; a local
// would be gone as soon as the body ended and would record the wrong moment.
Routine EndAfter(double Seconds, [[maybe_unused]] FNoteRelease Note) {
    co_await WaitForSeconds(Seconds);
}

// Target is a reference read only after the wait, so the stopper may start before the handle is
// assigned.
Routine StopAfter(double Seconds, RoutineHandle& Target) {
    co_await WaitForSeconds(Seconds);
    Target.Stop();
}

Routine AppendAfter(WaitForSeconds Wait, char Letter, std::string& Order) {
    co_await Wait;
    Order += Letter;
}

// Polls each frame, counting the polls, goes on once bGo holds, and then holds.
Routine AppendWhen(const bool& bGo, int& Polls, char Letter, std::string& Order) {
    co_await WaitUntil([&] {
        ++Polls;
        return bGo;
    });
    Order += Letter;
    // Stays suspended, so that going on is not also an ending.
    co_await WaitForSeconds(100);
}

Routine StopWhen(const bool& bGo, RoutineHandle& Target) {
    co_await WaitUntil([&] { return bGo; });
    Target.Stop();
}

// Once bGo holds, starts a strand that polls as AppendWhen does, and waits on.
Routine StartWhen(const bool& bGo, const bool& bStartedGo, int& Polls, std::string& Order) {
    co_await WaitUntil([&] { return bGo; });
    Behaviour& Host = Object::Create("Started").AddComponent<Behaviour>();
    Host.StartRoutine(AppendWhen(bStartedGo, Polls, 's', Order));
    co_await WaitForSeconds(100);
}

// Another strand that waits long in each line, so that only an ending can make a pass necessary.
struct StrandLines : testing::Test, Harness {
    StrandLines() {
        Sleeper->StartRoutine(HoldLong(Unused));
        HoldLongTask(Unused).Forget();
    }

    Behaviour& MakeHost() { return Object::Create("Host").AddComponent<Behaviour>(); }

    std::int64_t Unused = 0;
    // Set before the constructor's body runs, which starts a routine on it; MakeHost touches no
    // member, so it can be called this early.
    Ref<Behaviour> Sleeper = &MakeHost();
    std::int64_t ReleasedAt = -1;
};

TEST_F(StrandLines, AStrandEndedFromOutsideIsLetGoOfInTheNextPassWhileNothingIsDue) {
    struct FCase {
        const char* Name;
        void (*End)(Behaviour& Host, RoutineHandle& Handle, CancellationSource& Source);
        // True for the case that runs a task and ends it through Source; the others run a routine
        // and leave Source alone.
        bool bTask = false;
    };
    const FCase Cases[] = {
        {"stop", [](Behaviour&, RoutineHandle& Handle, CancellationSource&) { Handle.Stop(); }},
        {"stop all", [](Behaviour& Host, RoutineHandle&, CancellationSource&) { Host.StopAllRoutines(); }},
        {"deactivate", [](Behaviour& Host, RoutineHandle&, CancellationSource&) { Host.GetObject().SetActive(false); }},
        {"destroy",
         [](Behaviour& Host, RoutineHandle&, CancellationSource&) { Object::DestroyImmediate(&Host.GetObject()); }},
        {"cancel", [](Behaviour&, RoutineHandle&, CancellationSource& Source) { Source.Cancel(); }, true},
    };
    for (const FCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        ReleasedAt = -1;
        Behaviour& Host = MakeHost();
        CancellationSource Source;
        RoutineHandle Handle;
        if (Case.bTask) {
            HoldLongTask(ReleasedAt).Forget(Source.GetToken());
        } else {
            Handle = Host.StartRoutine(HoldLong(ReleasedAt));
        }
        Step(3);
        Case.End(Host, Handle, Source);
        // The ending itself releases nothing; the coroutine's frame goes in the Step that follows.
        EXPECT_EQ(ReleasedAt, -1);
        Step();
        EXPECT_EQ(ReleasedAt, Time::FrameCount());
        Step(2);
    }
}

// A pass meets strands in the order they began. A target begun after its stopper is met already
// stopped and is released in that same frame N; one begun before it has been passed by and waits
// for N + 1.
TEST_F(StrandLines, AStrandStoppedInAPassIsLetGoOfThereWhenItComesLaterElseInTheNextPass) {
    for (const bool bStopperFirst : {true, false}) {
        SCOPED_TRACE(bStopperFirst);
        ReleasedAt = -1;
        RoutineHandle Target;
        if (bStopperFirst) {
            Sleeper->StartRoutine(StopAfter(0.5, Target));
        }
        Target = Sleeper->StartRoutine(HoldLong(ReleasedAt));
        if (!bStopperFirst) {
            Sleeper->StartRoutine(StopAfter(0.5, Target));
        }
        ASSERT_TRUE(RunUntil([&] { return !Target.IsRunning(); }));
        const std::int64_t StoppedIn = Time::FrameCount();
        Step();
        EXPECT_EQ(ReleasedAt, bStopperFirst ? StoppedIn : StoppedIn + 1);
    }
}

TEST_F(StrandLines, AStrandThatRanToItsEndIsLetGoOfInTheNextPass) {
    Sleeper->StartRoutine(EndAfter(0.5, FNoteRelease(ReleasedAt)));
    Advance(0.5);
    EXPECT_EQ(ReleasedAt, -1);
    const std::int64_t EndedIn = Time::FrameCount();
    Step();
    EXPECT_EQ(ReleasedAt, EndedIn + 1);
}

TEST_F(StrandLines, WaitsOnEveryClockThatEndInOneFrameResumeInTheOrderTheyBegan) {
    std::string Order;
    Sleeper->StartRoutine(AppendAfter(WaitForSecondsRealtime(1), 'a', Order));
    Sleeper->StartRoutine(AppendAfter(WaitForSeconds(1), 'b', Order));
    Sleeper->StartRoutine(AppendAfter(WaitForSeconds(1, EClock::Unscaled), 'c', Order));
    // Begun last but due first: d comes after half a second, and the three waits of one second
    // follow in their starting order, whatever their clock, which gives "dabc".
    Sleeper->StartRoutine(AppendAfter(WaitForSeconds(0.5), 'd', Order));
    Advance(0.5);
    EXPECT_EQ(Order, "d");
    Advance(0.5);
    EXPECT_EQ(Order, "dabc");
}

TEST_F(StrandLines, PolledAndTimedStrandsDueInOneFrameResumeInTheOrderTheyBeganAndArePolledOnceAFrame) {
    struct FCase {
        const char* Name;
        bool bFirst;
        bool bTimed;
        bool bLast;
        const char* Order;
    };
    const FCase Cases[] = {
        {"first polled", true, false, false, "a"},          {"last polled", false, false, true, "c"},
        {"both polled", true, false, true, "ac"},           {"timed", false, true, false, "b"},
        {"timed and last polled", false, true, true, "bc"}, {"all", true, true, true, "abc"},
    };
    for (const FCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        std::string Order;
        bool bFirst = false;
        bool bLast = false;
        int FirstPolls = 0;
        int LastPolls = 0;
        Behaviour& Host = MakeHost();
        Host.StartRoutine(AppendWhen(bFirst, FirstPolls, 'a', Order));
        Host.StartRoutine(AppendAfter(WaitForSeconds(Case.bTimed ? 0.5 : 100), 'b', Order));
        Host.StartRoutine(AppendWhen(bLast, LastPolls, 'c', Order));
        // StartRoutine runs the body up to its first wait, which polls once before any frame
        // passes.
        EXPECT_EQ(FirstPolls, 1);
        Step();
        EXPECT_EQ(FirstPolls, 2);
        EXPECT_EQ(LastPolls, 2);
        // One frame has been stepped already, so this leaves the clock one frame short of 0.5, and
        // the next Step is the one in which the timed strand is due.
        Advance(0.5 - 2 * Harness::FrameTime);
        EXPECT_EQ(Order, "");
        bFirst = Case.bFirst;
        bLast = Case.bLast;
        const int Polls = FirstPolls;
        Step();
        EXPECT_EQ(Order, Case.Order);
        EXPECT_EQ(FirstPolls, Polls + 1);
        EXPECT_EQ(LastPolls, Polls + 1);
        Step();
        // A strand that went on is polled no more: with Polls at n, its count stays at n + 1 after
        // the second Step, while one still waiting reaches n + 2.
        EXPECT_EQ(FirstPolls, Polls + (Case.bFirst ? 1 : 2));
        EXPECT_EQ(LastPolls, Polls + (Case.bLast ? 1 : 2));
        // The waiting strands refer to locals of this round, so they are ended before those go out
        // of scope.
        Host.StopAllRoutines();
        Step();
    }
}

TEST_F(StrandLines, AStrandStoppedByAPolledOneIsLetGoOfThereWhenItComesLaterElseInTheNextPass) {
    for (const bool bStopperFirst : {true, false}) {
        SCOPED_TRACE(bStopperFirst);
        ReleasedAt = -1;
        bool bGo = false;
        RoutineHandle Target;
        if (bStopperFirst) {
            Sleeper->StartRoutine(StopWhen(bGo, Target));
        }
        Target = Sleeper->StartRoutine(HoldLong(ReleasedAt));
        if (!bStopperFirst) {
            Sleeper->StartRoutine(StopWhen(bGo, Target));
        }
        Step(3);
        bGo = true;
        Step();
        ASSERT_FALSE(Target.IsRunning());
        const std::int64_t StoppedIn = Time::FrameCount();
        Step();
        EXPECT_EQ(ReleasedAt, bStopperFirst ? StoppedIn : StoppedIn + 1);
    }
}

TEST_F(StrandLines, AStrandStartedInAPassIsPolledOnceAFrameFromTheNextFrameOn) {
    for (const bool bTimedAlsoDue : {false, true}) {
        SCOPED_TRACE(bTimedAlsoDue);
        std::string Order;
        bool bGo = false;
        bool bStartedGo = false;
        int Polls = 0;
        Behaviour& Host = MakeHost();
        Host.StartRoutine(StartWhen(bGo, bStartedGo, Polls, Order));
        Host.StartRoutine(AppendAfter(WaitForSeconds(bTimedAlsoDue ? 0.5 : 100), 't', Order));
        Advance(0.5 - Harness::FrameTime);
        bGo = true;
        Step();
        EXPECT_EQ(Order, bTimedAlsoDue ? "t" : "");
        // The one poll is that of the start; the running pass does not poll the new strand again.
        // Three more frames make it 4, and the frame in which it goes on makes it 5.
        EXPECT_EQ(Polls, 1);
        Step(3);
        EXPECT_EQ(Polls, 4);
        bStartedGo = true;
        Step();
        EXPECT_EQ(Polls, 5);
        EXPECT_EQ(Order, bTimedAlsoDue ? "ts" : "s");
        Host.StopAllRoutines();
        Step();
    }
}

}  // namespace
}  // namespace Engine
