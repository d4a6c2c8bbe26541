#include "engine/assets/Json.h"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <cmath>

namespace Engine {
namespace {

constexpr int MaxDepth = 64;

double ReadNumber(const Json& Source) {
    if (!Source.is_number()) {
        throw JsonError(fmt::format("must be a number, but is {}", Source.type_name()));
    }
    return Source.get<double>();
}

template <std::size_t Count>
std::array<float, Count> ReadFloats(const Json& Source) {
    if (!Source.is_array() || Source.size() != Count) {
        throw JsonError(fmt::format("must be an array of {} numbers", Count));
    }
    return Source.get<std::array<float, Count>>();
}

}  // namespace

Json ParseJson(std::string_view Text) {
    const auto LimitDepth = [](int Depth, Json::parse_event_t, Json&) {
        if (Depth > MaxDepth) {
            throw JsonError("JSON nested too deeply");
        }
        return true;
    };
    try {
        return Json::parse(Text, LimitDepth);
    } catch (const Json::parse_error& Error) {
        throw JsonError(fmt::format("Invalid JSON at byte {}", Error.byte));
    } catch (const Json::exception&) {
        throw JsonError("Invalid JSON: a number is out of range");
    }
}

std::string DumpJson(const Json& Value) {
    return Value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void JsonSerializer<int>::to_json(Json& Target, const int& Value) {
    Target = std::int64_t{Value};
}

void JsonSerializer<int>::from_json(const Json& Source, int& Value) {
    const double Number = ReadNumber(Source);
    if (TruncateToInt(Number) != Number) {
        throw JsonError("must be a 32-bit integer");
    }
    Value = TruncateToInt(Number);
}

// Stores the double that the float's shortest text denotes, which prints as that same text.
void JsonSerializer<float>::to_json(Json& Target, const float& Value) {
    std::array<char, 32> Text{};
    const char* End = std::to_chars(Text.data(), Text.data() + Text.size(), Value).ptr;
    double Shortest = 0;
    std::from_chars(Text.data(), End, Shortest);
    Target = Shortest;
}

void JsonSerializer<float>::from_json(const Json& Source, float& Value) {
    const auto Number = static_cast<float>(ReadNumber(Source));
    if (!std::isfinite(Number)) {
        throw JsonError("must be a single-precision number");
    }
    Value = Number;
}

void JsonSerializer<Vec2>::to_json(Json& Target, const Vec2& Value) {
    Target = Json::array({Value.x, Value.y});
}

void JsonSerializer<Vec2>::from_json(const Json& Source, Vec2& Value) {
    const auto [X, Y] = ReadFloats<2>(Source);
    Value = {X, Y};
}

void JsonSerializer<Vec3>::to_json(Json& Target, const Vec3& Value) {
    Target = Json::array({Value.x, Value.y, Value.z});
}

void JsonSerializer<Vec3>::from_json(const Json& Source, Vec3& Value) {
    const auto [X, Y, Z] = ReadFloats<3>(Source);
    Value = {X, Y, Z};
}

void JsonSerializer<Color>::to_json(Json& Target, const Color& Value) {
    Target = Json::array({Value.R, Value.G, Value.B, Value.A});
}

void JsonSerializer<Color>::from_json(const Json& Source, Color& Value) {
    const auto [R, G, B, A] = ReadFloats<4>(Source);
    Value = {R, G, B, A};
}

const Json* FindMember(const Json& Source, const char* Name) {
    if (!Source.is_object()) {
        throw JsonError(fmt::format("must be an object, but is {}", Source.type_name()));
    }
    const auto Found = Source.find(Name);
    return Found == Source.end() ? nullptr : &*Found;
}

void ThrowMemberError(const char* Name, const char* Problem) {
    throw JsonError(fmt::format("'{}' {}", Name, Problem));
}

}  // namespace Engine
