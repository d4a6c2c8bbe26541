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
    FNoteRelease(FNoteRelease&& Other) noexcept : Frame(std::exchange(Other.Frame, nullptr)) {}
    ~FNoteRelease() {
        if (Frame) {
            *Frame = Time::FrameCount();
        }
    }
    std::int64_t* Frame;
};

Routine HoldLong(std::int64_t& ReleasedAt) {
    const FNoteRelease Note(ReleasedAt);
    co_await WaitForSeconds(100);
}

Task<> HoldLongTask(std::int64_t& ReleasedAt) {
    const FNoteRelease Note(ReleasedAt);
    co_await WaitForSeconds(100);
}

Routine EndAfter(double Seconds, [[maybe_unused]] FNoteRelease Note) {
    co_await WaitForSeconds(Seconds);
}

Routine StopAfter(double Seconds, RoutineHandle& Target) {
    co_await WaitForSeconds(Seconds);
    Target.Stop();
}

Routine AppendAfter(WaitForSeconds Wait, char Letter, std::string& Order) {
    co_await Wait;
    Order += Letter;
}

// Another strand that waits long in each line, so that only an ending can make a pass necessary.
struct StrandLines : testing::Test, Harness {
    StrandLines() {
        Sleeper->StartRoutine(HoldLong(Unused));
        HoldLongTask(Unused).Forget();
    }

    Behaviour& MakeHost() { return Object::Create("Host").AddComponent<Behaviour>(); }

    std::int64_t Unused = 0;
    Ref<Behaviour> Sleeper = &MakeHost();
    std::int64_t ReleasedAt = -1;
};

TEST_F(StrandLines, AStrandEndedFromOutsideIsLetGoOfInTheNextPassWhileNothingIsDue) {
    struct FCase {
        const char* Name;
        void (*End)(Behaviour& Host, RoutineHandle& Handle, CancellationSource& Source);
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
        EXPECT_EQ(ReleasedAt, -1);
        Step();
        EXPECT_EQ(ReleasedAt, Time::FrameCount());
        Step(2);
    }
}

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
    Sleeper->StartRoutine(AppendAfter(WaitForSeconds(0.5), 'd', Order));
    Advance(0.5);
    EXPECT_EQ(Order, "d");
    Advance(0.5);
    EXPECT_EQ(Order, "dabc");
}

}  // namespace
}  // namespace Engine
