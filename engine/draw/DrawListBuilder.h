#pragma once

#include "engine/draw/DrawList.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Appends shapes and texts to a draw list, merging runs of triangles under one clip into one batch.
class DrawListBuilder {
public:
    // Empties the list and starts it over; its buffers, the texts' among them, keep their memory.
    void Begin(FDrawList& List, Vec2 ScreenSize, Color Background);
    // Drops the text slots that this frame did not use, keeping their strings' memory for a later frame's.
    void End();

    const FRect& GetClip() const { return m_Clip; }
    void SetClip(const FRect& Clip) { m_Clip = Clip; }
    const FRect& GetScreen() const { return m_Screen; }

    // A convex polygon of up to 32 corners, in order around it. What lies off screen is left out.
    void AddPolygon(std::span<const Vec2> Corners, Color Tint);
    void AddQuad(Vec2 A, Vec2 B, Vec2 C, Vec2 D, Color Tint);
    void AddRect(const FRect& Rect, Color Tint);
    void AddEllipse(Vec2 Center, Vec2 Radii, Color Tint);
    // Drawn in the current clip.
    void AddText(std::string_view Content, const FRect& Rect, float FontSize, Color Tint, ETextAlign Align);

private:
    void AddGuarded(std::span<const Vec2> Corners, const FRect& Guard, Color Tint);
    void AddFan(std::span<const Vec2> Corners, Color Tint);
    FDrawBatch& GetTriangleBatch();

    FDrawList* m_List = nullptr;
    FRect m_Screen;
    FRect m_Clip;
    std::size_t m_TextCount = 0;
    // The strings of the slots dropped at the end of a frame, emptied.
    std::vector<std::string> m_SpareTexts;
};

}  // namespace Engine
