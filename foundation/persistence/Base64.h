#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Larkspur {

// The standard alphabet, with '=' padding and no line breaks.
class Base64 {
public:
    static std::string Encode(std::string_view Bytes);
    // None for text that is not Base64.
    static std::optional<std::string> Decode(std::string_view Text);
};

}  // namespace Larkspur
