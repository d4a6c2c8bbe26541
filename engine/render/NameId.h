#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

// The hash of a material property's, animator parameter's or animation event's name. Keep one in a constexpr
// constant and using it costs no string work.
class NameId {
public:
    // No name.
    constexpr NameId() = default;
    constexpr NameId(const char* Name) : NameId(std::string_view(Name)) {}
    constexpr NameId(std::string_view Name) : m_Hash(FnvOffset) {
        for (const char Letter : Name) {
            m_Hash = (m_Hash ^ static_cast<unsigned char>(Letter)) * FnvPrime;
        }
    }

    constexpr bool IsNone() const { return m_Hash == 0; }
    bool operator==(const NameId&) const = default;

private:
    static constexpr std::uint64_t FnvOffset = 14695981039346656037U;
    static constexpr std::uint64_t FnvPrime = 1099511628211U;

    std::uint64_t m_Hash = 0;
};

}  // namespace Engine
