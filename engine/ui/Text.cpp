/*
 * Formats the digits in format_int's own buffer, then copies them into the label's string.
 */
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace Engine {

void Text::SetNumber(int Value) {
    const fmt::format_int Digits(Value);
    m_Text.assign(Digits.data(), Digits.size());
}

}  // namespace Engine
