#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Engine {

template <class T, class = void>
struct JsonSerializer;

// JSON that keeps its members in order, writes a float in its shortest form and reads numbers with range checks.
// Headers include this file; only sources include the (large) Json.h.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t,
                                  double, std::allocator, JsonSerializer>;

}  // namespace Engine

// Declare, in the type's namespace, what ENGINE_DEFINE_JSON_RECORD and ENGINE_DEFINE_JSON_CONFIG define.
#define ENGINE_DECLARE_JSON_CONFIG(Type) void from_json(const ::Engine::Json& Source, Type& Value)
#define ENGINE_DECLARE_JSON_RECORD(Type)                     \
    void to_json(::Engine::Json& Target, const Type& Value); \
    ENGINE_DECLARE_JSON_CONFIG(Type)
