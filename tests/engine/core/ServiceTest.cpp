#include "engine/core/Service.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>

namespace Engine {
namespace {

// What the services' destructors saw, in order.
std::string Trace;

class Counter : public Service {
public:
    ~Counter() override { Trace += Services::Find<Counter>() == this ? "counter:self " : "counter:gone "; }
    int Value = 0;
};

class SpecialCounter final : public Counter {};

// Made after the counter, so it is destroyed before it.
class Watcher final : public Service {
public:
    ~Watcher() override { Trace += Services::Find<Counter>() ? "watcher:counter " : "watcher:none "; }
};

struct ServiceTest : testing::Test, Harness {
    void SetUp() override { Trace.clear(); }
};

TEST_F(ServiceTest, ProvidedServiceReplacesTheDefaultUntilTheRunEnds) {
    Services::Get<Counter>().Value = 3;
    Services::Provide<Counter>(std::make_unique<SpecialCounter>());
    EXPECT_EQ(Services::Get<Counter>().Value, 0);
    EXPECT_NE(dynamic_cast<SpecialCounter*>(&Services::Get<Counter>()), nullptr);

    Restart();
    // Both counters go with the run, and neither is found while it is destroyed.
    EXPECT_EQ(Trace, "counter:gone counter:gone ");
    EXPECT_EQ(dynamic_cast<SpecialCounter*>(&Services::Get<Counter>()), nullptr);
    EXPECT_EQ(Services::Get<Counter>().Value, 0);
}

TEST_F(ServiceTest, ServicesGoInTheReverseOrderOfTheirCreation) {
    Services::Get<Counter>();
    Services::Get<Watcher>();

    Restart();
    EXPECT_EQ(Trace, "watcher:counter counter:gone ");
    EXPECT_EQ(Services::Find<Counter>(), nullptr);
    EXPECT_EQ(Services::Find<Watcher>(), nullptr);
}

}  // namespace
}  // namespace Engine
