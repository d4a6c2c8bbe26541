#pragma once

#include "engine/ui/Graphic.h"

#include <string>
#include <string_view>

namespace Engine {

// A text label. Touches pass through it unless it is made a raycast target.
class Text : public Graphic {
public:
    Text() : Graphic(false) {}

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string_view Value) { m_Text = Value; }
    // Shows the number in decimal, without allocating.
    void SetNumber(int Value);

private:
    std::string m_Text;
};

// A label whose text may carry markup. It is a Text, so whatever takes a label takes either kind.
class RichText final : public Text {};

}  // namespace Engine
