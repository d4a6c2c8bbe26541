#pragma once

#include "engine/core/Transform.h"

namespace Engine {

// An axis-aligned rectangle; y points up.
struct FRect {
    Vec2 Min{0};
    Vec2 Max{0};

    Vec2 GetSize() const { return Max - Min; }
    Vec2 GetCenter() const { return (Min + Max) * 0.5f; }
    // The upper edges lie outside, so an empty rectangle contains nothing.
    bool Contains(Vec2 Point) const {
        return Point.x >= Min.x && Point.x < Max.x && Point.y >= Min.y && Point.y < Max.y;
    }
};

// The rectangle of an interface object, laid out against its parent's rectangle. Position, rotation and scale live
// in the object's Transform alone: the anchored position is its local position measured from the anchors.
// Changing the anchors, pivot or size keeps the anchored position, of this rectangle and of those below it.
class RectTransform final : public Component {
public:
    // The object's rectangle, added when it has none.
    static RectTransform& Of(Object& Owner);

    Vec2 GetAnchoredPosition() const;
    void SetAnchoredPosition(Vec2 Position);

    // Shares of the parent's rectangle, from its lower left corner. Anchors set apart stretch with the parent.
    Vec2 GetAnchorMin() const { return m_AnchorMin; }
    Vec2 GetAnchorMax() const { return m_AnchorMax; }
    void SetAnchors(Vec2 Min, Vec2 Max);

    // The point, as shares of this rectangle, that the Transform places, turns and scales.
    Vec2 GetPivot() const { return m_Pivot; }
    void SetPivot(Vec2 Pivot);

    // The size beyond the span of the anchors: the whole size while they are together.
    Vec2 GetSizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vec2 SizeDelta);

    // Covers the parent's rectangle.
    void Stretch();

    // In local units, around the pivot.
    Vec2 GetSize() const { return GetRect().GetSize(); }
    FRect GetRect() const;

    // For rectangles under a Canvas, in pixels from the screen's lower left corner.
    FRect GetScreenRect() const;
    bool ContainsScreenPoint(Vec2 Point) const;

private:
    FRect GetParentRect() const;
    FRect GetRectWithin(const FRect& Parent) const;
    Vec2 GetAnchorPoint(const FRect& Parent) const;
    void Reshape(Vec2 AnchorMin, Vec2 AnchorMax, Vec2 Pivot, Vec2 SizeDelta);
    void Follow(Vec2 OldAnchorPoint, const FRect& OldRect);

    Vec2 m_AnchorMin{0.5f};
    Vec2 m_AnchorMax{0.5f};
    Vec2 m_Pivot{0.5f};
    Vec2 m_SizeDelta{100};
};

}  // namespace Engine
