/*
 * Moves objects between memory and files or resources, as JSON or MessagePack. Pack puts a value
 * under its type's name and Unpack looks for that name, so data of another type comes back as
 * null. Unpack checks the nesting before it builds any value. The file helpers throw on failure,
 * while a missing resource, or a missing file in LoadBytesFromFile, gives none.
 */
#include "foundation/persistence/SaveLoadData.h"

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/BuildInfo.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace Engine;
namespace fs = std::filesystem;

namespace Larkspur {
namespace {

// The binary reader recurses, so data is first checked for nesting that could exhaust the stack.
class DepthCheck : public nlohmann::detail::json_sax_acceptor<Json> {
public:
    bool start_object(std::size_t) { return Enter(); }
    bool start_array(std::size_t) { return Enter(); }
    bool end_object() { return Leave(); }
    bool end_array() { return Leave(); }

private:
    static constexpr int MaxDepth = 64;

    // False makes the parser stop, so the 65th nested level ends the scan.
    bool Enter() { return ++m_Depth <= MaxDepth; }
    bool Leave() { return --m_Depth >= 0; }

    int m_Depth = 0;
};

// Only * and ? are wildcards.
bool MatchesPattern(const std::string& Name, const std::string& Pattern) {
    std::string Escaped;
    for (const char Character : Pattern) {
        // To fnmatch a '[' opens a character set and a backslash escapes, so both get a backslash:
        // "a[1]*" becomes "a\[1]*".
        if (Character == '[' || Character == '\\') {
            Escaped += '\\';
        }
        Escaped += Character;
    }
    return fnmatch(Escaped.c_str(), Name.c_str(), 0) == 0;
}

[[noreturn]] void ThrowFileError(const char* Action, const std::string& Path) {
    // A stream tells only that it failed, hence the general io_error code.
    throw fs::filesystem_error(Action, Path, std::make_error_code(std::errc::io_error));
}

}  // namespace

std::string SaveLoadData::SaveConfigPath() {
    // Each version gets its own folder, such as "v1.2/" for version 1.2. The closing slash is
    // needed because file names are appended directly.
    return fmt::format("{}/v{}/", *Application::PersistentDataPath, BuildInfo::Version());
}

std::optional<std::string> SaveLoadData::LoadTextFileFromRes(const std::string& FileName) {
    return Resources::Load(FileName);
}

std::optional<SaveLoadData::Bytes> SaveLoadData::LoadBytesFromResourcesData(const std::string& FileName) {
    const std::optional<std::string> Text = Resources::Load(FileName);
    if (!Text) {
        return std::nullopt;
    }
    return Bytes(Text->begin(), Text->end());
}

void SaveLoadData::SaveBytesToFile(const std::string& Name, const std::string& Path, const Bytes& Data,
                                   const std::string& PostFix) {
    // SaveAsJSON has no such step and needs a folder that exists.
    fs::create_directories(Path);
    WriteFile(Path + Name + PostFix, Data);
}

std::optional<SaveLoadData::Bytes> SaveLoadData::LoadBytesFromFile(const std::string& Name, const std::string& Path,
                                                                   const std::string& PostFix) {
    const std::string File = Path + Name + PostFix;
    // Tested first because ReadFile throws for a missing file. A directory of that name also
    // counts as none.
    if (!fs::is_regular_file(File)) {
        return std::nullopt;
    }
    return ReadFile(File);
}

std::string SaveLoadData::LoadTextFile(const std::string& FilePath) {
    const Bytes Content = ReadFile(FilePath);
    std::string Text(Content.begin(), Content.end());
    std::erase_if(Text, [](char Character) { return Character == '\n' || Character == '\r'; });
    return Text;
}

SaveLoadData::Bytes SaveLoadData::Pack(const Json& Value, const std::string& TypeName) {
    return Json::to_msgpack(Json::object({{TypeName, Value}}));
}

Json SaveLoadData::Unpack(const Bytes& Data, const std::string& TypeName) {
    if (DepthCheck Check; !Json::sax_parse(Data, &Check, Json::input_format_t::msgpack)) {
        throw JsonError("malformed binary object data");
    }
    const Json Packed = Json::from_msgpack(Data);
    // Value points into Packed, which ends with this method, so the result has to be a copy.
    const Json* Value = FindMember(Packed, TypeName.c_str());
    return Value ? *Value : Json();
}

SaveLoadData::Bytes SaveLoadData::ReadFile(const std::string& Path) {
    // The read must deliver exactly this many bytes, so a file that shrinks in between throws. An
    // empty file gives empty data.
    Bytes Data(fs::file_size(Path));
    std::ifstream File(Path, std::ios::binary);
    if (!File.read(reinterpret_cast<char*>(Data.data()), std::ssize(Data))) {
        ThrowFileError("cannot read", Path);
    }
    return Data;
}

// Written aside and then renamed, so a failure leaves the earlier file whole.
void SaveLoadData::WriteFile(const std::string& Path, const Bytes& Data) {
    const std::string Draft = Path + ".tmp";
    std::ofstream File(Draft, std::ios::binary);
    File.write(reinterpret_cast<const char*>(Data.data()), std::ssize(Data));
    // Closing writes out what is still buffered, so a full disk may show only now; the check has
    // to come after it.
    File.close();
    if (!File) {
        ThrowFileError("cannot write", Path);
    }
    // This replaces an existing file. The draft lies in the same folder, so the rename does not
    // have to cross file systems.
    fs::rename(Draft, Path);
}

std::vector<std::string> SaveLoadData::ListFiles(const std::string& Path, const std::string& Pattern) {
    std::vector<std::string> Files;
    for (const fs::directory_entry& Entry : fs::directory_iterator(Path)) {
        if (Entry.is_regular_file() && MatchesPattern(Entry.path().filename(), Pattern)) {
            Files.push_back(Entry.path());
        }
    }
    // The directory iterator promises no order; sorting gives LoadObjects a repeatable one.
    std::ranges::sort(Files);
    return Files;
}

}  // namespace Larkspur
