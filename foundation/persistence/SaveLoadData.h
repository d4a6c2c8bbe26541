#pragma once

#include "engine/assets/Json.h"
#include "foundation/core/TypeName.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Larkspur {

// Objects to and from files and resources, as JSON or as binary data. Paths are joined as given, with no separator
// added. Failures reach the caller: Engine::JsonError for data that does not parse, std::system_error for files.
class SaveLoadData {
public:
    using Bytes = std::vector<std::uint8_t>;

    static std::string SaveConfigPath();

    static std::optional<std::string> LoadTextFileFromRes(const std::string& FileName);
    static std::optional<Bytes> LoadBytesFromResourcesData(const std::string& FileName);

    // None for a resource that is missing or empty.
    template <class T>
    static std::optional<T> LoadObjectFromJSONRes(const std::string& FileName) {
        const std::string Text = LoadTextFileFromRes(FileName).value_or("");
        return Text.empty() ? std::nullopt : Engine::FromJson<std::optional<T>>(Engine::ParseJson(Text));
    }

    template <class T>
    static std::optional<T> LoadObjectFromResourcesData(const std::string& FileName) {
        return FromByteArray<T>(LoadBytesFromResourcesData(FileName));
    }

    // For authoring: writes into the project's resource folder.
    template <class T>
    static void SaveObjectToResourceFolder(const T& Object, const std::string& FileName) {
        SaveBytesToFile(FileName, "Assets/KQ/Resources/", ToByteArray(Object), ".bytes");
    }

    // Creates the folder when it is missing.
    static void SaveBytesToFile(const std::string& Name, const std::string& Path, const Bytes& Data,
                                const std::string& PostFix);
    // None when there is no such file.
    static std::optional<Bytes> LoadBytesFromFile(const std::string& Name, const std::string& Path,
                                                  const std::string& PostFix);

    // True once the file is written.
    template <class T>
    static bool SaveAsJSON(const T& SaveData, const std::string& Path, const std::string& FileName) {
        const std::string Text = Engine::DumpJson(Engine::Json(SaveData));
        WriteFile(Path + FileName + ".json", Bytes(Text.begin(), Text.end()));
        return true;
    }

    // The file's lines with nothing between them.
    static std::string LoadTextFile(const std::string& FilePath);

    // One entry per file whose name matches the pattern (* and ?), in name order; none when no file does.
    template <class T>
    static std::optional<std::vector<std::optional<T>>> LoadObjects(const std::string& Path,
                                                                    const std::string& PathPattern) {
        std::vector<std::optional<T>> Objects;
        for (const std::string& File : ListFiles(Path, PathPattern)) {
            Objects.push_back(LoadObjectFromFile<T>(File));
        }
        return Objects.empty() ? std::nullopt : std::optional(std::move(Objects));
    }

    template <class T>
    static std::optional<T> LoadObjectFromFile(const std::string& Path) {
        return FromByteArray<T>(ReadFile(Path));
    }

    // None for missing input and for the data of another type. The data never chooses what is constructed.
    template <class T>
    static std::optional<T> FromByteArray(const std::optional<Bytes>& ByteArray) {
        if (!ByteArray) {
            return std::nullopt;
        }
        return Engine::FromJson<std::optional<T>>(Unpack(*ByteArray, UnqualifiedTypeName(typeid(T))));
    }

    // MessagePack of {type name: the object's JSON}.
    template <class T>
    static Bytes ToByteArray(const T& Data) {
        return Pack(Engine::Json(Data), UnqualifiedTypeName(typeid(T)));
    }

private:
    static Bytes Pack(const Engine::Json& Value, const std::string& TypeName);
    // Null when the data holds another type.
    static Engine::Json Unpack(const Bytes& Data, const std::string& TypeName);

    static Bytes ReadFile(const std::string& Path);
    static void WriteFile(const std::string& Path, const Bytes& Data);
    static std::vector<std::string> ListFiles(const std::string& Path, const std::string& Pattern);
};

}  // namespace Larkspur
