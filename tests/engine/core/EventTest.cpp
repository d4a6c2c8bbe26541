/*
 * Checks that an event copes with callbacks that are added, removed or orphaned, and with its own
 * destruction during a raise.
 */
#include "engine/core/Event.h"

#include "engine/core/Behaviour.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Event, CallbacksMayChangeTheListWhileItIsRaised) {
    Event<> Changed;
    std::string Calls;
    Connection First, Second;
    First = Changed.Add([&] {
        Calls += "1";
        First.Disconnect();
        Second.Disconnect();
        // Added during the raise, so it waits for the next one: the first raise gives "13", the
        // second adds "34".
        Changed.Add([&] { Calls += "4"; });
    });
    Second = Changed.Add([&] { Calls += "2"; });
    Changed.Add([&] { Calls += "3"; });

    Changed.Raise();
    EXPECT_EQ(Calls, "13");
    Changed.Raise();
    EXPECT_EQ(Calls, "1334");
}

TEST(Event, ScopedAndOwnedCallbacksLeaveWithTheirOwners) {
    Harness Game;
    Event<int> Changed;
    int Sum = 0;
    Object& Removed = Object::Create("Removed");
    Object& Destroyed = Object::Create("Destroyed");
    Changed.Add(&Removed, [&](int Value) { Sum += Value; });
    Changed.Add(&Destroyed, [&](int Value) { Sum += 10 * Value; });
    {
        const ScopedConnection Scoped = Changed.Add([&](int Value) { Sum += 100 * Value; });
        Changed.Raise(1);
    }
    Changed.Remove(&Removed);
    Changed.Raise(2);
    Object::DestroyImmediate(&Destroyed);
    Changed.Raise(3);
    // The first raise adds 1 + 10 + 100, the second only 10 * 2, and the third finds no callback
    // left.
    EXPECT_EQ(Sum, 111 + 20);
}

TEST(Event, MayBeDestroyedByItsOwnCallback) {
    auto Changed = std::make_unique<Event<>>();
    // The connection outlives the event, so its disconnect at the end of the scope must cope with
    // an event that is gone.
    ScopedConnection Outliving = Changed->Add([&] { Changed.reset(); });
    Changed->Raise();
    EXPECT_EQ(Changed, nullptr);
}

}  // namespace
}  // namespace Engine
