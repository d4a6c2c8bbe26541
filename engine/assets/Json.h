#pragma once

#include "engine/assets/JsonFwd.h"
#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

// Text that is not JSON, or JSON that is not of the shape asked for. Its message never quotes the text.
class JsonError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// Throws JsonError, also for nesting deep enough to exhaust the stack.
Json ParseJson(std::string_view Text);
// Compact; bytes that are not UTF-8 are replaced.
std::string DumpJson(const Json& Value);

template <class T, class>
struct JsonSerializer : nlohmann::adl_serializer<T> {};

#define ENGINE_JSON_SERIALIZER(Type)                            \
    template <>                                                 \
    struct JsonSerializer<Type> {                               \
        static void to_json(Json& Target, const Type& Value);   \
        static void from_json(const Json& Source, Type& Value); \
    }

// Vectors and colours are arrays: [x, y], [x, y, z], [r, g, b, a].
ENGINE_JSON_SERIALIZER(int);
ENGINE_JSON_SERIALIZER(float);
ENGINE_JSON_SERIALIZER(Vec2);
ENGINE_JSON_SERIALIZER(Vec3);
ENGINE_JSON_SERIALIZER(Color);

// None is null.
template <class T>
struct JsonSerializer<std::optional<T>> {
    static void to_json(Json& Target, const std::optional<T>& Value) { Target = Value ? Json(*Value) : Json(); }
    static void from_json(const Json& Source, std::optional<T>& Value) {
        Value = Source.is_null() ? std::nullopt : std::optional<T>(Source.get<T>());
    }
};

// An enumeration is its number.
template <class T>
struct JsonSerializer<T, std::enable_if_t<std::is_enum_v<T>>> {
    static void to_json(Json& Target, T Value) { Target = static_cast<int>(Value); }
    static void from_json(const Json& Source, T& Value) { Value = static_cast<T>(Source.get<int>()); }
};

// Source as a T; every failure is a JsonError.
template <class T>
T FromJson(const Json& Source) {
    try {
        return Source.get<T>();
    } catch (const Json::exception& Error) {
        throw JsonError(Error.what());
    }
}

// The member, or null when it is absent; throws JsonError when Source is not an object.
const Json* FindMember(const Json& Source, const char* Name);
[[noreturn]] void ThrowMemberError(const char* Name, const char* Problem);

// Reads a member that must be there.
template <class T>
void ReadRequired(const Json& Source, const char* Name, T& Field) {
    const Json* Member = FindMember(Source, Name);
    if (!Member) {
        ThrowMemberError(Name, "is missing");
    }
    try {
        Field = FromJson<T>(*Member);
    } catch (const JsonError& Error) {
        ThrowMemberError(Name, Error.what());
    }
}

// Reads a member; an absent or null one leaves the field as it is.
template <class T>
void ReadOptional(const Json& Source, const char* Name, T& Field) {
    if (const Json* Member = FindMember(Source, Name); Member && !Member->is_null()) {
        ReadRequired(Source, Name, Field);
    }
}

}  // namespace Engine

#define ENGINE_JSON_WRITE(Field) Target[#Field] = Value.Field;
#define ENGINE_JSON_OPTIONAL(Field) ::Engine::ReadOptional(Source, #Field, Value.Field);
#define ENGINE_JSON_REQUIRED(Field) ::Engine::ReadRequired(Source, #Field, Value.Field);
#define ENGINE_JSON_EACH(Action, ...) NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(Action, __VA_ARGS__))

// A saved record: written with the fields in the order given; a field the text lacks keeps its default.
#define ENGINE_DEFINE_JSON_RECORD(Type, ...)                    \
    void to_json(::Engine::Json& Target, const Type& Value) {   \
        ENGINE_JSON_EACH(ENGINE_JSON_WRITE, __VA_ARGS__)        \
    }                                                           \
    void from_json(const ::Engine::Json& Source, Type& Value) { \
        ENGINE_JSON_EACH(ENGINE_JSON_OPTIONAL, __VA_ARGS__)     \
    }

// Authored data: only read, and every field given must be there.
#define ENGINE_DEFINE_JSON_CONFIG(Type, ...)                    \
    void from_json(const ::Engine::Json& Source, Type& Value) { \
        ENGINE_JSON_EACH(ENGINE_JSON_REQUIRED, __VA_ARGS__)     \
    }
