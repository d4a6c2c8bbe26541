#pragma once

#include "engine/assets/Json.h"

#include <functional>
#include <optional>
#include <string>

namespace Engine {

// Authored data read from JSON files into plain structs.
class ConfigAssets {
public:
    // Reads assets/config/<Name>.json. A missing or malformed file is logged, with the field at fault, and gives none.
    template <class T>
    static std::optional<T> Load(const std::string& Name) {
        return LoadFile<T>("config/" + Name + ".json");
    }

    // The same for any path under assets/, such as a manifest.
    template <class T>
    static std::optional<T> LoadFile(const std::string& Path) {
        std::optional<T> Result;
        Read(Path, [&](const Json& Source) { Result = FromJson<T>(Source); });
        return Result;
    }

    // For a from_json: a member outside its range, both ends included, makes the file malformed.
    static void RequireInRange(const char* Member, double Value, double Min, double Max);

private:
    static void Read(const std::string& Path, const std::function<void(const Json&)>& Convert);
};

}  // namespace Engine
