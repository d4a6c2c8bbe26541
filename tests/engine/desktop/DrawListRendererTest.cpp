/*
 * Draws small hand-made lists through DrawListRenderer into a surface in memory and reads the
 * pixels back. AddRect appends the vertices, indices and batch of a rectangle, Submit draws the
 * list as it stands, and PixelAt and CountLit look at the result. The list has its origin at the
 * lower left and the surface at the upper left, at two pixels to a unit, so list height y lands at
 * row 200 - 2y.
 */
#include "engine/desktop/DrawListRenderer.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace Engine {
namespace {

constexpr Color Red{1, 0, 0, 1};
constexpr Color Blue{0, 0, 1, 1};

// A list of 100 x 100 pixels, drawn by SDL's software renderer onto a surface of twice its size.
struct DrawListRendererTest : testing::Test, Harness {
    static constexpr int Size = 200;

    // Declared before the renderer that draws into it: members are destroyed in reverse order, so
    // the renderer goes first.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> Surface{
        SDL_CreateRGBSurfaceWithFormat(0, Size, Size, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> Renderer{SDL_CreateSoftwareRenderer(Surface.get()),
                                                                           SDL_DestroyRenderer};
    FDrawList List{.ScreenSize = {100, 100}, .Background = Black};

    // Indices count from the start of the whole list. A second rectangle starts at vertex 4, so
    // its triangles are 4, 5, 6 and 4, 6, 7.
    void AddRect(const FRect& Rect, Color Tint, const FRect& Clip = {.Max = {100, 100}}) {
        const int First = static_cast<int>(List.Vertices.size());
        for (const Vec2 Corner : {Rect.Min, Vec2(Rect.Max.x, Rect.Min.y), Rect.Max, Vec2(Rect.Min.x, Rect.Max.y)}) {
            List.Vertices.push_back({Corner, Tint});
        }
        // The batch goes in before its indices, while the size of the index list is still the
        // place where they will start.
        List.Batches.push_back({.First = static_cast<int>(List.Indices.size()), .Count = 6, .Clip = Clip});
        List.Indices.insert(List.Indices.end(), {First, First + 1, First + 2, First, First + 2, First + 3});
    }

    // A new drawer is made for each call, so one test can submit several times without carrying a
    // drawer's state along.
    void Submit(const std::string& Font = TextCache::DefaultFont) {
        DrawListRenderer(Renderer.get(), Font).Submit(List);
    }

    // In the surface's pixels, from its upper left corner.
    Uint32 PixelAt(int X, int Y) const {
        // The pitch is the length of a row in bytes, and a pixel takes four. X and Y must lie
        // within the surface.
        return static_cast<const Uint32*>(Surface->pixels)[Y * Surface->pitch / 4 + X];
    }
    Uint32 Mapped(Color Tint) const {
        // The casts cut fractions off, so this suits channels of 0 or 1; 0.5 would become 127. The
        // result is opaque, and comparing with it compares alpha too.
        return SDL_MapRGB(Surface->format, static_cast<Uint8>(Tint.R * 255), static_cast<Uint8>(Tint.G * 255),
                          static_cast<Uint8>(Tint.B * 255));
    }
    // The pixels of the surface's rectangle (upper left corner, size) that are not black.
    int CountLit(int Left, int Top, int Width, int Height) const {
        int Lit = 0;
        for (int Y = Top; Y < Top + Height; ++Y) {
            for (int X = Left; X < Left + Width; ++X) {
                // The mask leaves the alpha out, or opaque black would count as lit.
                Lit += (PixelAt(X, Y) & 0xFFFFFF) != 0;
            }
        }
        return Lit;
    }
};

TEST_F(DrawListRendererTest, ATriangleBatchLandsInItsRectangleTurnedUprightAndScaled) {
    AddRect({{10, 10}, {40, 30}}, Red);
    Submit();
    // The rectangle covers columns 20 to 80 and rows 140 to 180. The points are its middle, a
    // place near its upper left corner, where its middle would be if it were not turned upright,
    // and a place just past its right edge.
    EXPECT_EQ(PixelAt(50, 160), Mapped(Red));
    EXPECT_EQ(PixelAt(25, 145), Mapped(Red));
    EXPECT_EQ(PixelAt(50, 40), Mapped(Black));
    EXPECT_EQ(PixelAt(90, 160), Mapped(Black));
    EXPECT_EQ(CountLit(0, 0, Size, Size), 60 * 40);
}

TEST_F(DrawListRendererTest, AClipKeepsItsBatchInside) {
    List.Background = {0, 0.5f, 0, 1};
    AddRect({.Max = {100, 100}}, Blue, {.Max = {50, 100}});
    // This clip has no width, and must hide the whole batch instead of counting as no clip. Pixel
    // (130, 40) is list point (65, 80), right beside it.
    AddRect({.Max = {100, 100}}, Red, {{60, 60}, {60, 90}});
    Submit();
    EXPECT_EQ(PixelAt(20, 100), Mapped(Blue));
    // Half of 255 is 127.5, which the renderer rounds up to 128, while Mapped would give 127.
    EXPECT_EQ(PixelAt(150, 100), SDL_MapRGB(Surface->format, 0, 128, 0));
    EXPECT_NE(PixelAt(130, 40), Mapped(Red));
}

TEST_F(DrawListRendererTest, ATextDrawsInsideItsRectangleOnly) {
    for (const char* Content : {"Gorvane", "Привет", "42 000 000 000 000 000"}) {
        SCOPED_TRACE(Content);
        // The list is replaced on each pass, so only one text is drawn at a time.
        List.Texts = {{.Content = Content, .Rect = {{10, 40}, {90, 60}}, .FontSize = 14, .Tint = White}};
        List.Batches = {{.Kind = FDrawBatch::EKind::Text, .First = 0, .Count = 1, .Clip = {.Max = {100, 100}}}};
        Submit();
        // The rectangle is columns 20 to 180 and rows 80 to 120. The checks around it leave two
        // pixels on each side for soft edges.
        EXPECT_GT(CountLit(20, 80, 160, 40), 100);
        EXPECT_EQ(CountLit(0, 0, Size, 78), 0);
        EXPECT_EQ(CountLit(0, 122, Size, Size - 122), 0);
        EXPECT_EQ(CountLit(0, 0, 18, Size) + CountLit(182, 0, 18, Size), 0);
    }
}

TEST_F(DrawListRendererTest, AShadowLiesAsFarBelowEachLineOfATextOfManyAsBelowOneLine) {
    List.Background = White;
    std::vector<int> Offsets;
    // If the shadow's distance grew with the height of the whole text, four lines would push it
    // further down than one.
    for (const char* Content : {"I", "I\nI\nI\nI"}) {
        List.Texts = {{.Content = Content, .Rect = {{10, 10}, {90, 90}}, .FontSize = 14, .Tint = Red}};
        List.Batches = {{.Kind = FDrawBatch::EKind::Text, .First = 0, .Count = 1, .Clip = {.Max = {100, 100}}}};
        Submit();
        // The lowest row of the text itself, and of its shadow, which shows grey.
        int TextBottom = -1;
        int ShadowBottom = -1;
        for (int Y = 0; Y < Size; ++Y) {
            for (int X = 0; X < Size; ++X) {
                Uint8 R = 0, G = 0, B = 0;
                SDL_GetRGB(PixelAt(X, Y), Surface->format, &R, &G, &B);
                // Rows are read from the top down, so the last match is the lowest. Red text has
                // high R and low G, the shadow is a darker grey with R and G nearly equal, and the
                // white background is neither.
                TextBottom = R > 200 && G < 60 ? Y : TextBottom;
                ShadowBottom = R < 160 && std::abs(R - G) < 10 ? Y : ShadowBottom;
            }
        }
        // Both start at -1, so a picture with no shadow fails here.
        ASSERT_GT(ShadowBottom, TextBottom) << Content;
        Offsets.push_back(ShadowBottom - TextBottom);
    }
    EXPECT_NEAR(Offsets[1], Offsets[0], 1);
}

TEST_F(DrawListRendererTest, TextsStillDrawAfterAnotherRendererIsGone) {
    List.Texts = {{.Content = "Gorvane", .Rect = {{10, 40}, {90, 60}}, .FontSize = 14, .Tint = White}};
    List.Batches = {{.Kind = FDrawBatch::EKind::Text, .First = 0, .Count = 1, .Clip = {.Max = {100, 100}}}};
    // Both drawers use the same SDL renderer, and the first is destroyed between two submits of
    // the other.
    auto First = std::make_unique<DrawListRenderer>(Renderer.get());
    DrawListRenderer Lasting(Renderer.get());
    First->Submit(List);
    Lasting.Submit(List);
    First.reset();
    // A word not drawn before makes the remaining drawer produce new text, where the old word
    // might have come from what it had kept.
    List.Texts[0].Content = "Velmora";
    Lasting.Submit(List);
    EXPECT_GT(CountLit(20, 80, 160, 40), 100);
}

TEST_F(DrawListRendererTest, WithoutItsFontItDrawsShapesAndSaysSoOnce) {
    AddRect({{10, 10}, {40, 30}}, Red);
    List.Texts.push_back({.Content = "Gorvane", .Rect = {{10, 40}, {90, 60}}});
    List.Batches.push_back({.Kind = FDrawBatch::EKind::Text, .First = 0, .Count = 1, .Clip = {.Max = {100, 100}}});
    DrawListRenderer Drawing(Renderer.get(), "/nonexistent/font.ttf");
    Drawing.Submit(List);
    Drawing.Submit(List);
    EXPECT_EQ(PixelAt(50, 160), Mapped(Red));
    // The text's box would be rows 80 to 120 and the red shape starts at row 140, so anything lit
    // in this part would be text.
    EXPECT_EQ(CountLit(0, 0, Size, 120), 0);
    EXPECT_EQ(CountLogs("Cannot open the font /nonexistent/font.ttf"), 1);
}

TEST_F(DrawListRendererTest, BatchesThatPointOutsideTheListDrawNothing) {
    AddRect({{10, 10}, {40, 30}}, Red);
    // The list has six indices at this point. The batches run past the end, start before the
    // beginning, and name a text where there are none.
    List.Batches.push_back({.First = 4, .Count = 600, .Clip = {.Max = {100, 100}}});
    List.Batches.push_back({.First = -3, .Count = 2, .Clip = {.Max = {100, 100}}});
    List.Batches.push_back({.Kind = FDrawBatch::EKind::Text, .First = 7, .Count = 1, .Clip = {.Max = {100, 100}}});
    // Index 99 names no vertex, and lies within the range that the batch of 600 claims.
    List.Indices.push_back(99);
    const int Broken = static_cast<int>(List.Vertices.size());
    // The indices of this triangle are in range but one corner is not a number. Its other corners
    // lie outside the red rectangle, so drawing any of it would raise the count above 60 * 40.
    List.Vertices.push_back({{std::nanf(""), 10}, Red});
    List.Vertices.push_back({{90, 90}, Red});
    List.Vertices.push_back({{90, 10}, Red});
    List.Batches.push_back({.First = static_cast<int>(List.Indices.size()), .Count = 3, .Clip = {.Max = {100, 100}}});
    List.Indices.insert(List.Indices.end(), {Broken, Broken + 1, Broken + 2});
    Submit();
    EXPECT_EQ(CountLit(0, 0, Size, Size), 60 * 40);
}

}  // namespace
}  // namespace Engine
