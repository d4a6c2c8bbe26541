#pragma once

#include "engine/draw/DrawListBuilder.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Engine {

class Image;
class Object;
class Slider;
class Text;

// Draws a tree of interface rectangles: parents under children, earlier siblings under later ones, each Graphic in its
// colour faded by the canvas groups above it, and what lies inside a scroll view or a mask clipped to its window.
class CanvasDrawer {
public:
    // Where a tree outside any canvas shows: its root's place on screen, and the pixels of a unit of the root.
    struct FBillboard {
        Vec2 Anchor{0};
        float PixelsPerUnit = 1;
    };

    // The rectangles under Root lie in screen pixels, or around the billboard's anchor when one is given.
    void Draw(const Object& Root, DrawListBuilder& Out, std::optional<FBillboard> Billboard = std::nullopt);

private:
    using FCorners = std::array<Vec2, 4>;

    void DrawNode(const Object& Node, float Alpha);
    void DrawGraphics(const Object& Node, float Alpha);
    // The rectangle of the node being drawn, in its own units.
    const FRect& GetLocal();
    void DrawImage(const Image& Plate, float Alpha);
    void DrawSlider(const Slider& Bar);
    void DrawText(const Text& Label, float Alpha);
    // A label's text fitted to its box: the font size, and the text to draw, broken into lines.
    struct FFit {
        std::string Content;
        Vec2 Box{0};
        float Size = 0;
        std::string Shown;
    };

    const FFit& FitOf(const Text& Label, Vec2 Box);
    // The font size for a text that fits its box; Fitted is then the text to draw, broken into lines.
    float FitText(std::string_view Content, Vec2 Box, std::string& Fitted);
    void Project(const FRect& Local, FCorners& Out) const;
    static FRect Bounds(const FCorners& Corners);

    DrawListBuilder* m_Out = nullptr;
    std::optional<FBillboard> m_Billboard;
    const Transform* m_Root = nullptr;
    const Transform* m_Node = nullptr;
    std::optional<FRect> m_Local;
    // By label, checked against its content and box before each use.
    std::unordered_map<const Text*, FFit> m_Fits;
    std::string m_Trial;
};

}  // namespace Engine
