#include "engine/draw/CanvasDrawer.h"

#include "engine/draw/Palette.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <glm/common.hpp>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {
namespace {

// A glyph of the font is about this much of its size wide, and a fitted text fills this much of its height.
constexpr float GlyphWidth = 0.6f;
constexpr float FittedHeight = 0.65f;
// The filled part of a slider lies this much of its height inside the plate.
constexpr float SliderInset = 0.15f;

Color Faded(Color Tint, float Alpha) {
    return Tint.WithAlpha(Tint.A * Alpha);
}

FRect Intersect(const FRect& Left, const FRect& Right) {
    const FRect Overlap{glm::max(Left.Min, Right.Min), glm::min(Left.Max, Right.Max)};
    return {Overlap.Min, glm::max(Overlap.Min, Overlap.Max)};
}

// A fitted text that is too long for one line may be broken at its spaces into at most this many.
constexpr int MostFittedLines = 4;
// Fits kept for more labels than this are dropped together, so those of destroyed labels do not pile up.
constexpr std::size_t MostKeptFits = 256;

struct FLines {
    int Count = 1;
    int Longest = 0;
};

bool IsGlyphStart(char Byte) {
    return (static_cast<unsigned char>(Byte) & 0xC0) != 0x80;
}

FLines MeasureLines(std::string_view Content) {
    FLines Lines;
    int Glyphs = 0;
    for (const char Byte : Content) {
        if (Byte == '\n') {
            ++Lines.Count;
            Glyphs = 0;
        } else if (IsGlyphStart(Byte)) {
            Lines.Longest = std::max(Lines.Longest, ++Glyphs);
        }
    }
    return Lines;
}

// The font size that fits Content, line by line, into a box of that size.
float FitFontSize(const FLines& Lines, Vec2 Box) {
    const float ByHeight = FittedHeight * Box.y / static_cast<float>(Lines.Count);
    return std::min(ByHeight, Box.x / (GlyphWidth * static_cast<float>(std::max(Lines.Longest, 1))));
}

// Content with a line break for each space after which the next word would take a line past Width glyphs.
void BreakAtSpaces(std::string_view Content, int Width, std::string& Out) {
    Out.assign(Content);
    int LineStart = 0;
    int LastSpace = -1;
    int Glyphs = 0;
    int GlyphsAtSpace = 0;
    for (int Index = 0; Index < static_cast<int>(Out.size()); ++Index) {
        if (!IsGlyphStart(Out[Index])) {
            continue;
        }
        if (Out[Index] == ' ') {
            LastSpace = Index;
            GlyphsAtSpace = Glyphs;
        }
        if (++Glyphs > Width && LastSpace > LineStart) {
            Out[LastSpace] = '\n';
            LineStart = LastSpace;
            Glyphs -= GlyphsAtSpace + 1;
        }
    }
}

}  // namespace

// Fitting is a function of the content and the box alone, so a kept fit holds while both keep their bits.
const CanvasDrawer::FFit& CanvasDrawer::FitOf(const Text& Label, Vec2 Box) {
    const auto Kept = m_Fits.find(&Label);
    if (Kept != m_Fits.end() && Kept->second.Content == Label.GetText() && IsSameBits(Kept->second.Box, Box)) {
        return Kept->second;
    }
    if (Kept == m_Fits.end() && m_Fits.size() >= MostKeptFits) {
        m_Fits.clear();
    }
    FFit& Fit = m_Fits[&Label];
    Fit.Content = Label.GetText();
    Fit.Box = Box;
    Fit.Size = FitText(Fit.Content, Box, Fit.Shown);
    return Fit;
}

// One line where that is as large as any; else broken at spaces into the few even lines that give the largest size.
float CanvasDrawer::FitText(std::string_view Content, Vec2 Box, std::string& Fitted) {
    Fitted.assign(Content);
    const FLines OneLine = MeasureLines(Content);
    float Best = FitFontSize(OneLine, Box);
    if (OneLine.Count > 1) {
        return Best;
    }
    for (int Count = 2; Count <= MostFittedLines; ++Count) {
        FLines Lines;
        for (int Width = (OneLine.Longest + Count - 1) / Count; Width < OneLine.Longest; ++Width) {
            BreakAtSpaces(Content, Width, m_Trial);
            Lines = MeasureLines(m_Trial);
            if (Lines.Count <= Count) {
                break;
            }
        }
        const float Size = FitFontSize(Lines, Box);
        if (Lines.Count > 1 && Lines.Count <= Count && Size > Best) {
            Best = Size;
            std::swap(Fitted, m_Trial);
        }
    }
    return Best;
}

void CanvasDrawer::Draw(const Object& Root, DrawListBuilder& Out, std::optional<FBillboard> Billboard) {
    m_Out = &Out;
    m_Billboard = Billboard;
    m_Root = &Root.GetTransform();
    const FRect Clip = Out.GetClip();
    DrawNode(Root, 1);
    Out.SetClip(Clip);
}

void CanvasDrawer::DrawNode(const Object& Node, float Alpha) {
    if (!Node.IsActiveInHierarchy()) {
        return;
    }
    if (const CanvasGroup* Group = Node.GetComponent<CanvasGroup>()) {
        Alpha *= Group->Alpha;
    }
    if (Alpha <= 0) {
        return;
    }
    m_Node = &Node.GetTransform();
    m_Local.reset();
    DrawGraphics(Node, Alpha);

    // A window clips only what lies under it.
    const std::vector<Transform*>& Children = Node.GetTransform().GetChildren();
    if (Children.empty()) {
        return;
    }
    const FRect Clip = m_Out->GetClip();
    if (Node.GetComponent<ScrollRect>() || Node.GetComponent<RectMask>()) {
        FCorners Window;
        Project(GetLocal(), Window);
        m_Out->SetClip(Intersect(Clip, Bounds(Window)));
    }
    for (const Transform* Child : Children) {
        DrawNode(Child->GetObject(), Alpha);
    }
    m_Out->SetClip(Clip);
}

void CanvasDrawer::DrawGraphics(const Object& Node, float Alpha) {
    if (const Image* Plate = Node.GetComponent<Image>(); Plate && Plate->bEnabled) {
        DrawImage(*Plate, Alpha);
    }
    if (const Slider* Bar = Node.GetComponent<Slider>()) {
        DrawSlider(*Bar);
    }
    if (const Text* Label = Node.GetComponent<Text>(); Label && Label->bEnabled) {
        DrawText(*Label, Alpha);
    }
}

// Found on first use, as most nodes only hold others and draw nothing of their own.
const FRect& CanvasDrawer::GetLocal() {
    if (!m_Local) {
        const RectTransform* Rect = m_Node->GetComponent<RectTransform>();
        m_Local = Rect ? Rect->GetRect() : FRect{};
    }
    return *m_Local;
}

// Filled from the left, by the share of its fill amount. A whole picture shows as a disc of its colour.
void CanvasDrawer::DrawImage(const Image& Plate, float Alpha) {
    const Color Tint = Faded(Plate.Color, Alpha);
    if (Tint.A <= 0 || Plate.GetFillAmount() <= 0) {
        return;
    }
    const FRect& Local = GetLocal();
    if (!Plate.Sprite.Address.empty() && Plate.GetFillAmount() >= 1) {
        FCorners Corners;
        Project(Local, Corners);
        const FRect Box = Bounds(Corners);
        m_Out->AddEllipse(Box.GetCenter(), Box.GetSize() * 0.5f, Tint);
        return;
    }
    FRect Filled = Local;
    Filled.Max.x = Local.Min.x + Local.GetSize().x * Plate.GetFillAmount();
    FCorners Corners;
    Project(Filled, Corners);
    m_Out->AddQuad(Corners[0], Corners[1], Corners[2], Corners[3], Tint);
}

void CanvasDrawer::DrawSlider(const Slider& Bar) {
    const FRect& Local = GetLocal();
    const float Inset = Local.GetSize().y * SliderInset;
    FRect Filled{Local.Min + Inset, Local.Max - Inset};
    Filled.Max.x = Filled.Min.x + std::max(Filled.GetSize().x, 0.f) * Bar.GetNormalizedValue();
    if (Filled.Max.x <= Filled.Min.x) {
        return;
    }
    FCorners Corners;
    Project(Filled, Corners);
    m_Out->AddQuad(Corners[0], Corners[1], Corners[2], Corners[3], Palette::SliderFill);
}

void CanvasDrawer::DrawText(const Text& Label, float Alpha) {
    const std::string& Content = Label.GetText();
    if (Content.empty()) {
        return;
    }
    const FRect& Local = GetLocal();
    if (Local.GetSize().y <= 0) {
        return;
    }
    FCorners Corners;
    Project(Local, Corners);
    const FRect Screen = Bounds(Corners);
    const float PixelsPerUnit = Screen.GetSize().y / Local.GetSize().y;
    const Color Tint = Faded(Label.Color, Alpha);
    if (Label.FontSize > 0) {
        m_Out->AddText(Content, Screen, Label.FontSize * PixelsPerUnit, Tint, Label.Alignment);
        return;
    }
    const FFit& Fit = FitOf(Label, Local.GetSize());
    m_Out->AddText(Fit.Shown, Screen, Fit.Size * PixelsPerUnit, Tint, Label.Alignment);
}

// Without a turn each axis maps on its own, so two opposite corners give all four, bit for bit.
void CanvasDrawer::Project(const FRect& Local, FCorners& Out) const {
    const auto ToScreen = [this](Vec2 Point) {
        const Vec3 World = m_Node->TransformPoint({Point, 0});
        return m_Billboard
                   ? m_Billboard->Anchor + m_Billboard->PixelsPerUnit * Vec2(m_Root->InverseTransformPoint(World))
                   : Vec2(World);
    };
    if (m_Node->GetRotation() != NoRotation || (m_Billboard && m_Root->GetRotation() != NoRotation)) {
        Out = {ToScreen(Local.Min), ToScreen({Local.Max.x, Local.Min.y}), ToScreen(Local.Max),
               ToScreen({Local.Min.x, Local.Max.y})};
        return;
    }
    const Vec2 Min = ToScreen(Local.Min);
    const Vec2 Max = ToScreen(Local.Max);
    Out = {Min, Vec2(Max.x, Min.y), Max, Vec2(Min.x, Max.y)};
}

FRect CanvasDrawer::Bounds(const FCorners& Corners) {
    FRect Box{Corners[0], Corners[0]};
    for (const Vec2 Corner : Corners) {
        Box = {glm::min(Box.Min, Corner), glm::max(Box.Max, Corner)};
    }
    return Box;
}

}  // namespace Engine
