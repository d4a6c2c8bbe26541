/*
 * Checks that ISO 8601 text and UTC times convert both ways without losing a tick, and that
 * malformed text gives an empty optional.
 */
#include "foundation/persistence/DateText.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Larkspur;

namespace {

const DateTime Noon = DateTime::FromParts({2024, 2, 29, 12, 0, 5}).value();

}  // namespace

TEST(DateText, IsoTextRoundTripsToTheTick) {
    // A tick is 100 ns, so 2,500,000 of them make 0.25 s; trailing zeros are not written.
    const std::pair<DateTime, std::string_view> Cases[] = {
        {Noon, "2024-02-29T12:00:05Z"},
        {Noon.AddTicks(2'500'000), "2024-02-29T12:00:05.25Z"},
        {Noon.AddTicks(1), "2024-02-29T12:00:05.0000001Z"},
        {DateTime(), "0001-01-01T00:00:00"},
    };
    for (const auto& [Time, Text] : Cases) {
        EXPECT_EQ(DateText::ToIso8601(Time), Text);
        EXPECT_EQ(DateText::FromIso8601(Text), Time) << Text;
    }
}

TEST(DateText, IsoOffsetsBecomeUtc) {
    // 15:00 at +03:00 and 06:30 at -05:30 are both 12:00 UTC. The last text has no zone and counts
    // as UTC; its 9 ns are less than a tick and are dropped.
    for (const char* Text :
         {"2024-02-29T15:00:05+03:00", "2024-02-29T06:30:05-05:30", "2024-02-29T12:00:05.000000009"}) {
        EXPECT_EQ(DateText::FromIso8601(Text), Noon) << Text;
    }
}

TEST(DateText, RefusesMalformedIsoText) {
    for (const char* Text : {"", "2024-02-29", "2023-02-29T12:00:05Z", "2024-02-29 12:00:05", "2024-02-29T12:00:05.",
                             "2024-02-29T12:00:05+3", "2024-02-29T12:00:05x03:00", "2024-02-29T12:00:05Zz"}) {
        EXPECT_EQ(DateText::FromIso8601(Text), std::nullopt) << Text;
    }
}
