#pragma once

#include "engine/ui/Graphic.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

// Where a text sits in its rectangle.
enum class ETextAlign : std::uint8_t {
    UpperLeft,
    Upper,
    UpperRight,
    Left,
    Center,
    Right,
    LowerLeft,
    Lower,
    LowerRight
};

// A text label. Touches pass through it unless it is made a raycast target.
class Text : public Graphic {
public:
    Text() : Graphic(false) {}

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string_view Value) { m_Text = Value; }
    // Shows the number in decimal, without allocating.
    void SetNumber(int Value);

    // In the units of its rectangle; 0 fits the text to its rectangle.
    float FontSize = 0;
    ETextAlign Alignment = ETextAlign::Center;

private:
    std::string m_Text;
};

// A label whose text may carry markup. It is a Text, so whatever takes a label takes either kind.
class RichText final : public Text {};

}  // namespace Engine
