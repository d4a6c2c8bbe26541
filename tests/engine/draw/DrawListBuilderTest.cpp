/*
 * Feeds shapes, texts and clips to a builder and inspects the plain list it fills. The fixture has
 * already begun a frame on a screen of 100 by 200, so a test adds to it straight away and ends it
 * before looking at finished batches. Two tests begin further frames on the same list, to see that
 * old content goes while its memory stays.
 */
#include "engine/draw/DrawListBuilder.h"

#include "tests/engine/draw/DrawFixture.h"

#include <gmock/gmock.h>

#include <array>
#include <cmath>

namespace Engine {
namespace {

constexpr Color Red{1, 0, 0, 1};
constexpr Vec2 Screen{100, 200};

struct DrawListBuilderTest : testing::Test {
    FDrawList List;
    DrawListBuilder Builder;

    DrawListBuilderTest() { Builder.Begin(List, Screen, Black); }
};

TEST_F(DrawListBuilderTest, APolygonFarBeyondTheScreenIsCutToReachButStillCoversIt) {
    const std::array<Vec2, 3> Huge{Vec2(-1e7f, -1e7f), Vec2(1e7f, -1e7f), Vec2(0, 1e7f)};
    Builder.AddPolygon(Huge, Red);
    ASSERT_GE(List.Vertices.size(), 3U);
    for (const FDrawVertex& Each : List.Vertices) {
        // The limits are 300 and 600 here: corners may lie off the screen, but nowhere near the
        // ten million that went in.
        EXPECT_LE(std::abs(Each.Position.x), 3 * Screen.x);
        EXPECT_LE(std::abs(Each.Position.y), 3 * Screen.y);
    }
    // A convex polygon of n corners makes n - 2 triangles, so a triangle cut to five corners would
    // need nine indices.
    EXPECT_EQ(List.Indices.size(), 3 * (List.Vertices.size() - 2));
}

TEST_F(DrawListBuilderTest, WhatLiesOffScreenOrUnseenIsLeftOut) {
    // Ends at x = -1, just left of the screen; the next one starts at y = 201, just past its
    // height of 200.
    Builder.AddRect({{-50, 10}, {-1, 20}}, Red);
    Builder.AddRect({{10, 201}, {20, 300}}, Red);
    Builder.AddRect({{10, 10}, {20, 20}}, Red.WithAlpha(0));
    Builder.AddText("", {{10, 10}, {20, 20}}, 10, Red, ETextAlign::Center);
    // One corner that is not finite drops the whole polygon; its finite corners must not leave a
    // smaller shape behind.
    const std::array<Vec2, 3> Broken{Vec2(10, 10), Vec2(std::nanf(""), 50), Vec2(50, 10)};
    Builder.AddPolygon(Broken, Red);
    const std::array<Vec2, 4> Endless{Vec2(10, 10), Vec2(50, 10), Vec2(50, INFINITY), Vec2(10, 50)};
    Builder.AddPolygon(Endless, Red);
    Builder.AddText("Go", {{10, 10}, {std::nanf(""), 20}}, 10, Red, ETextAlign::Center);
    EXPECT_TRUE(List.Vertices.empty());
    EXPECT_TRUE(List.Batches.empty());
}

TEST_F(DrawListBuilderTest, TrianglesShareABatchUntilTheClipChangesOrATextComes) {
    Builder.AddRect({{10, 10}, {20, 20}}, Red);
    Builder.AddEllipse({50, 50}, {10, 5}, Red);
    Builder.SetClip({{0, 0}, {50, 50}});
    Builder.AddRect({{10, 10}, {20, 20}}, Red);
    Builder.AddText("Go", {{10, 10}, {40, 40}}, 12, Red, ETextAlign::Left);
    Builder.AddRect({{10, 10}, {20, 20}}, Red);
    Builder.End();

    using EKind = FDrawBatch::EKind;
    // The batches are the first rectangle with the ellipse, the rectangle under the new clip, the
    // text, and the last rectangle. That last one has the same clip as the second batch, but
    // joining it would draw it before the text.
    ASSERT_EQ(List.Batches.size(), 4U);
    const std::array Kinds{List.Batches[0].Kind, List.Batches[1].Kind, List.Batches[2].Kind, List.Batches[3].Kind};
    EXPECT_THAT(Kinds, testing::ElementsAre(EKind::Triangles, EKind::Triangles, EKind::Text, EKind::Triangles));
    // Six indices for the rectangle's two triangles and three for each of the ellipse's 18, 60 in
    // all.
    EXPECT_EQ(List.Batches[0].Count, 6 + 3 * 18);
    EXPECT_EQ(List.Batches[1].Clip.Max, Vec2(50, 50));
    // No clip had been set for this batch, so it reaches over the whole screen.
    EXPECT_EQ(List.Batches[0].Clip.Max, Screen);
    EXPECT_EQ(List.Texts.at(0).Content, "Go");
    EXPECT_EQ(List.Batches[2].Clip.Max, Vec2(50, 50));
}

TEST_F(DrawListBuilderTest, ANewFrameStartsEmptyAndKeepsOnlyTheTextsItDraws) {
    Builder.AddText("First", {{10, 10}, {40, 40}}, 12, Red, ETextAlign::Left);
    Builder.AddText("Second", {{10, 10}, {40, 40}}, 12, Red, ETextAlign::Left);
    Builder.AddRect({{10, 10}, {20, 20}}, Red);
    Builder.End();

    // The list is passed in again uncleared, still holding two texts, a rectangle and the black
    // background.
    Builder.Begin(List, Screen, White);
    Builder.AddText("Third", {{0, 0}, {30, 30}}, 20, White, ETextAlign::Right);
    Builder.End();
    ASSERT_EQ(List.Texts.size(), 1U);
    EXPECT_EQ(List.Texts[0].Content, "Third");
    EXPECT_EQ(List.Texts[0].FontSize, 20);
    EXPECT_EQ(List.Texts[0].Align, ETextAlign::Right);
    EXPECT_TRUE(List.Vertices.empty());
    EXPECT_EQ(List.Batches.size(), 1U);
    EXPECT_EQ(List.Background, White);
}

TEST_F(DrawListBuilderTest, AFrameWithMoreTextsThanTheLastReusesTheirMemory) {
    if (!AllocationCounter::IsAvailable()) {
        GTEST_SKIP() << "Allocations are counted by the address sanitizer.";
    }
    const auto Frame = [this](std::initializer_list<std::string_view> Contents) {
        Builder.Begin(List, Screen, Black);
        for (const std::string_view Content : Contents) {
            Builder.AddText(Content, {{10, 10}, {40, 40}}, 12, Red, ETextAlign::Left);
        }
        Builder.End();
    };
    // At 44 characters it exceeds what the common standard libraries store inside a string, so a
    // fresh copy needs the heap.
    const std::string_view Long = "A text too long to be kept inside its string";
    Frame({Long, Long, Long});
    // The short frame in between is the point: a list that destroyed its two surplus texts here
    // would lose their buffers and have to allocate again for the next three.
    Frame({"One"});
    AllocationCounter::Start();
    Frame({Long, Long, Long});
    EXPECT_EQ(AllocationCounter::GetCount(), 0);
    ASSERT_EQ(List.Texts.size(), 3U);
    EXPECT_EQ(List.Texts[2].Content, Long);
}

}  // namespace
}  // namespace Engine
