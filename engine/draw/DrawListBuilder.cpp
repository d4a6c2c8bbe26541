/*
 * Quads, rectangles and ellipses become convex polygons that take one path: AddPolygon drops what
 * cannot show, AddGuarded cuts what reaches far past the screen, and AddFan writes the triangles.
 * Texts take a path of their own, into slots that are refilled from frame to frame. Both append to
 * one batch list, so the order of calls is the order of drawing. Begin must come before any shape
 * or text, as it sets the list they write to, and End after the last of them.
 */
#include "engine/draw/DrawListBuilder.h"

#include "engine/draw/CirclePoints.h"

#include <glm/common.hpp>

#include <array>
#include <cassert>
#include <cmath>
#include <numbers>
#include <optional>

namespace Engine {
namespace {

// AddEllipse hands this many corners to AddPolygon, so it must not exceed MaxCorners.
constexpr std::size_t EllipseSegments = 20;
// Room for a busy frame, taken once, so that the first frames of a match do not grow the buffers step by step.
constexpr std::size_t ReservedVertices = 1 << 15;
constexpr std::size_t ReservedBatches = 1 << 10;
constexpr std::size_t ReservedTexts = 1 << 8;

// Corners far outside the screen are cut to this many screens around it, which renderers draw safely.
constexpr float GuardScreens = 1;
constexpr std::size_t MaxCorners = 32;

// A polygon cut to the guard gains at most one corner at each of its four sides.
constexpr std::size_t MaxFanCorners = MaxCorners + 4;

using FCornerBuffer = std::array<Vec2, MaxFanCorners>;

bool SameRect(const FRect& Left, const FRect& Right) {
    return Left.Min == Right.Min && Left.Max == Right.Max;
}

bool IsFinite(const FRect& Rect) {
    return std::isfinite(Rect.Min.x) && std::isfinite(Rect.Min.y) && std::isfinite(Rect.Max.x) &&
           std::isfinite(Rect.Max.y);
}

// None when a corner is not finite.
std::optional<FRect> BoundsOf(std::span<const Vec2> Corners) {
    FRect Bounds{Corners[0], Corners[0]};
    // A finite value less itself is zero, anything else gives not a number, which every later sum keeps.
    Vec2 Finite(0);
    for (const Vec2 Corner : Corners) {
        Finite += Corner - Corner;
        Bounds = {glm::min(Bounds.Min, Corner), glm::max(Bounds.Max, Corner)};
    }
    // Not a number is unequal to zero, so one bad corner is enough. The bounds alone could hide
    // it, as comparisons with such a value are false.
    if (Finite != Vec2(0)) {
        return std::nullopt;
    }
    return Bounds;
}

// One step of Sutherland-Hodgman: keeps the side of the line Axis = Edge where Sign * (value - Edge) >= 0.
std::size_t ClipAgainst(std::span<const Vec2> In, int Axis, float Edge, float Sign, FCornerBuffer& Out) {
    std::size_t Count = 0;
    for (std::size_t Index = 0; Index < In.size(); ++Index) {
        const Vec2 From = In[Index];
        const Vec2 To = In[(Index + 1) % In.size()];
        const bool bFromIn = Sign * (From[Axis] - Edge) >= 0;
        const bool bToIn = Sign * (To[Axis] - Edge) >= 0;
        if (bFromIn) {
            Out[Count++] = From;
        }
        if (bFromIn != bToIn) {
            // One end is in and the other out, so the divisor is not zero. From 10 to 30 against
            // an edge at 20 gives (20 - 10) / (30 - 10) = 0.5, the middle.
            Out[Count++] = From + (To - From) * ((Edge - From[Axis]) / (To[Axis] - From[Axis]));
        }
    }
    return Count;
}

}  // namespace

void DrawListBuilder::Begin(FDrawList& List, Vec2 ScreenSize, Color Background) {
    m_List = &List;
    List.Vertices.reserve(ReservedVertices);
    // A quad takes 4 vertices and 6 indices, hence 3 / 2. Rounder shapes need more: 20 corners
    // take 54 indices.
    List.Indices.reserve(ReservedVertices * 3 / 2);
    List.Batches.reserve(ReservedBatches);
    List.Texts.reserve(ReservedTexts);
    m_SpareTexts.reserve(ReservedTexts);
    List.Vertices.clear();
    List.Indices.clear();
    List.Batches.clear();
    List.ScreenSize = ScreenSize;
    List.Background = Background;
    m_Screen = {.Max = ScreenSize};
    m_Clip = m_Screen;
    // The text slots are not cleared with the rest: AddText overwrites them from the front, and
    // End drops those left over.
    m_TextCount = 0;
}

void DrawListBuilder::End() {
    std::vector<FDrawText>& Texts = m_List->Texts;
    // After 10 texts in the last frame and 7 in this one, slots 7 to 9 give up their strings here.
    // Left in place, the strings would be freed by the resize.
    for (std::size_t Index = m_TextCount; Index < Texts.size(); ++Index) {
        m_SpareTexts.push_back(std::move(Texts[Index].Content));
        m_SpareTexts.back().clear();
    }
    Texts.resize(m_TextCount);
}

void DrawListBuilder::AddPolygon(std::span<const Vec2> Corners, Color Tint) {
    assert(Corners.size() >= 3 && Corners.size() <= MaxCorners);
    if (Tint.A <= 0) {
        return;
    }
    const std::optional<FRect> Found = BoundsOf(Corners);
    if (!Found) {
        return;
    }
    const FRect& Bounds = *Found;
    // Tested against the screen and not the clip, which only goes into the batch. A shape that
    // just touches the screen's edge is kept.
    if (Bounds.Max.x < m_Screen.Min.x || Bounds.Max.y < m_Screen.Min.y || Bounds.Min.x > m_Screen.Max.x ||
        Bounds.Min.y > m_Screen.Max.y) {
        return;
    }
    const FRect Guard{m_Screen.Min - m_Screen.GetSize() * GuardScreens,
                      m_Screen.Max + m_Screen.GetSize() * GuardScreens};
    if (Bounds.Min.x < Guard.Min.x || Bounds.Min.y < Guard.Min.y || Bounds.Max.x > Guard.Max.x ||
        Bounds.Max.y > Guard.Max.y) {
        AddGuarded(Corners, Guard, Tint);
        return;
    }
    AddFan(Corners, Tint);
}

void DrawListBuilder::AddGuarded(std::span<const Vec2> Corners, const FRect& Guard, Color Tint) {
    FCornerBuffer Front;
    FCornerBuffer Back;
    // Each cut reads one buffer while it writes the other, so the two take turns, and the fourth
    // result ends up in Back.
    std::size_t Count = ClipAgainst(Corners, 0, Guard.Min.x, 1, Front);
    Count = ClipAgainst(std::span(Front.data(), Count), 0, Guard.Max.x, -1, Back);
    Count = ClipAgainst(std::span(Back.data(), Count), 1, Guard.Min.y, 1, Front);
    Count = ClipAgainst(std::span(Front.data(), Count), 1, Guard.Max.y, -1, Back);
    // The bounds of a large slanted shape can overlap the screen while the shape itself misses the
    // guard, which leaves no corners.
    if (Count >= 3) {
        AddFan(std::span(Back.data(), Count), Tint);
    }
}

void DrawListBuilder::AddFan(std::span<const Vec2> Corners, Color Tint) {
    assert(Corners.size() >= 3 && Corners.size() <= MaxFanCorners);
    // Fetched before any index is added, because a new batch takes the current end of Indices as
    // its First.
    FDrawBatch& Batch = GetTriangleBatch();
    std::vector<FDrawVertex>& Vertices = m_List->Vertices;
    const int First = static_cast<int>(Vertices.size());
    const int Count = static_cast<int>(Corners.size());
    for (const Vec2 Corner : Corners) {
        Vertices.push_back({Corner, Tint});
    }
    // Made here and appended in one step, so that the list checks its room once.
    std::array<int, 3 * (MaxFanCorners - 2)> Triangles;
    // A quad whose vertices start at 100 gives 100, 101, 102 and 100, 102, 103.
    for (int Index = 2; Index < Count; ++Index) {
        Triangles[3 * Index - 6] = First;
        Triangles[3 * Index - 5] = First + Index - 1;
        Triangles[3 * Index - 4] = First + Index;
    }
    std::vector<int>& Indices = m_List->Indices;
    Indices.insert(Indices.end(), Triangles.begin(), Triangles.begin() + 3 * (Count - 2));
    // Holds because this batch is the last one with triangles, so its range runs to the end of
    // Indices.
    Batch.Count = static_cast<int>(Indices.size()) - Batch.First;
}

void DrawListBuilder::AddQuad(Vec2 A, Vec2 B, Vec2 C, Vec2 D, Color Tint) {
    const std::array<Vec2, 4> Corners{A, B, C, D};
    AddPolygon(Corners, Tint);
}

void DrawListBuilder::AddRect(const FRect& Rect, Color Tint) {
    AddQuad(Rect.Min, {Rect.Max.x, Rect.Min.y}, Rect.Max, {Rect.Min.x, Rect.Max.y}, Tint);
}

void DrawListBuilder::AddEllipse(Vec2 Center, Vec2 Radii, Color Tint) {
    const auto& Round = GetCirclePoints<EllipseSegments, [](int Index) {
        return 2 * std::numbers::pi_v<float> * static_cast<float>(Index) / EllipseSegments;
    }>();
    std::array<Vec2, EllipseSegments> Corners;
    for (std::size_t Index = 0; Index < EllipseSegments; ++Index) {
        // Index 5 of 20 is a quarter turn, which puts the corner straight above the centre by
        // Radii.y.
        Corners[Index] = Center + Radii * Round[Index];
    }
    AddPolygon(Corners, Tint);
}

void DrawListBuilder::AddText(std::string_view Content, const FRect& Rect, float FontSize, Color Tint,
                              ETextAlign Align) {
    if (Content.empty() || Tint.A <= 0 || !IsFinite(Rect) || !std::isfinite(FontSize)) {
        return;
    }
    std::vector<FDrawText>& Texts = m_List->Texts;
    // Past the slots of the last frame a new one is added, with a spare string's memory if there
    // is one.
    if (m_TextCount == Texts.size()) {
        Texts.emplace_back();
        if (!m_SpareTexts.empty()) {
            Texts.back().Content = std::move(m_SpareTexts.back());
            m_SpareTexts.pop_back();
        }
    }
    // Assigning into a slot or a string of an earlier frame reuses its memory.
    FDrawText& Slot = Texts[m_TextCount];
    Slot.Content.assign(Content);
    Slot.Rect = Rect;
    Slot.FontSize = FontSize;
    Slot.Tint = Tint;
    Slot.Align = Align;
    m_List->Batches.push_back(
        {.Kind = FDrawBatch::EKind::Text, .First = static_cast<int>(m_TextCount++), .Count = 1, .Clip = m_Clip});
}

FDrawBatch& DrawListBuilder::GetTriangleBatch() {
    std::vector<FDrawBatch>& Batches = m_List->Batches;
    // Only the last batch may grow: adding to an earlier one would draw the shape beneath what
    // came between. Two quads, a text and a quad under one clip make three batches.
    if (Batches.empty() || Batches.back().Kind != FDrawBatch::EKind::Triangles ||
        !SameRect(Batches.back().Clip, m_Clip)) {
        Batches.push_back({.Kind = FDrawBatch::EKind::Triangles,
                           .First = static_cast<int>(m_List->Indices.size()),
                           .Count = 0,
                           .Clip = m_Clip});
    }
    return Batches.back();
}

}  // namespace Engine
