/*
 * Saves and loads items, raw bytes, text and JSON through SaveLoadData, with asset overrides
 * standing for resources and a temporary folder for files. Much of it settles how failure is told:
 * a missing resource or byte file gives an empty optional, while malformed content and failed text
 * or JSON file access throw. Each test writes its own input first, so the tests don't depend on
 * one another.
 */
#include "foundation/persistence/SaveLoadData.h"

#include "engine/assets/AssetFiles.h"
#include "engine/testing/Harness.h"
#include "engine/testing/TempDirectory.h"
#include "foundation/items/Item.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Larkspur;
using Bytes = SaveLoadData::Bytes;

namespace {

struct SaveLoadDataTest : testing::Test, Harness {
    const TempDirectory Temp;
    const std::string Folder = Temp.GetPath() + "/";
    const Item Gold{"Resource", "SOFT", 5, 9};
};

}  // namespace

TEST_F(SaveLoadDataTest, ResourcesLoadAsJsonOrBinaryData) {
    const Bytes Packed = SaveLoadData::ToByteArray(Gold);
    // Building the string from an iterator pair keeps zero bytes inside the packed data, where a
    // plain character pointer would stop at the first one.
    AssetFiles::Override("resources/Packed.bytes", std::string(Packed.begin(), Packed.end()));
    AssetFiles::Override("resources/Text.json", DumpJson(Json(Gold)));
    AssetFiles::Override("resources/Empty.json", "");
    AssetFiles::Override("resources/Broken.json", "{");

    EXPECT_EQ(SaveLoadData::LoadObjectFromResourcesData<Item>("Packed"), Gold);
    EXPECT_EQ(SaveLoadData::LoadObjectFromResourcesData<Item>("Absent"), std::nullopt);
    EXPECT_EQ(SaveLoadData::LoadObjectFromJSONRes<Item>("Text"), Gold);
    EXPECT_EQ(SaveLoadData::LoadObjectFromJSONRes<Item>("Empty"), std::nullopt);
    EXPECT_EQ(SaveLoadData::LoadObjectFromJSONRes<Item>("Absent"), std::nullopt);
    EXPECT_THROW(SaveLoadData::LoadObjectFromJSONRes<Item>("Broken"), JsonError);
    EXPECT_THAT(GetLog(), testing::IsEmpty());
}

TEST_F(SaveLoadDataTest, BytesGoToANewFolderAndReplaceTheEarlierFile) {
    const std::string Nested = Folder + "a/b/";
    EXPECT_EQ(SaveLoadData::LoadBytesFromFile("Save", Nested, ".bin"), std::nullopt);
    SaveLoadData::SaveBytesToFile("Save", Nested, {1, 2, 3}, ".bin");
    // The second save is shorter than the first, so a file that was overwritten without being
    // truncated would show up as a leftover third byte.
    SaveLoadData::SaveBytesToFile("Save", Nested, {0, 9}, ".bin");
    EXPECT_EQ(SaveLoadData::LoadBytesFromFile("Save", Nested, ".bin"), (Bytes{0, 9}));
}

TEST_F(SaveLoadDataTest, TextFilesLoseTheirLineBreaks) {
    SaveLoadData::SaveBytesToFile("Lines", Folder, {'a', 'b', '\r', '\n', 'c', 'd', '\n'}, ".txt");
    EXPECT_EQ(SaveLoadData::LoadTextFile(Folder + "Lines.txt"), "abcd");

    EXPECT_TRUE(SaveLoadData::SaveAsJSON(std::vector{1, 2}, Folder, "List"));
    EXPECT_EQ(SaveLoadData::LoadTextFile(Folder + "List.json"), "[1,2]");
}

TEST_F(SaveLoadDataTest, FileFailuresReachTheCaller) {
    EXPECT_THROW(SaveLoadData::LoadTextFile(Folder + "Absent"), std::system_error);
    // SaveBytesToFile creates the folders it needs, but SaveAsJSON throws when its folder doesn't
    // exist.
    EXPECT_THROW(SaveLoadData::SaveAsJSON(Gold, Folder + "absent/", "Item"), std::system_error);
}

TEST_F(SaveLoadDataTest, ObjectsAreLoadedByPatternAndOnlyAsTheirOwnType) {
    // Brackets in the pattern are literal and "?" stands for exactly one character, so "[a]33.dat"
    // is left out. The file holding 42 matches but isn't an Item, so it keeps its place in the
    // result as an empty optional.
    SaveLoadData::SaveBytesToFile("[a]1", Folder, SaveLoadData::ToByteArray(Gold), ".dat");
    SaveLoadData::SaveBytesToFile("[a]2", Folder, SaveLoadData::ToByteArray(42), ".dat");
    SaveLoadData::SaveBytesToFile("[a]33", Folder, {}, ".dat");

    EXPECT_THAT(SaveLoadData::LoadObjects<Item>(Folder, "[a]?.*").value(), testing::ElementsAre(Gold, std::nullopt));
    // No matching file gives no list at all, not an empty one.
    EXPECT_FALSE(SaveLoadData::LoadObjects<Item>(Folder, "*.json"));
}

TEST_F(SaveLoadDataTest, MalformedBinaryDataIsAnError) {
    // The decoder must neither recurse as deep as the data nests nor reserve the length it claims,
    // or these inputs would exhaust the stack or the memory before JsonError is thrown.
    const Bytes EndlessNesting(1'000'000, 0x91);
    const Bytes HugeClaimedLength{0xDD, 0xFF, 0xFF, 0xFF, 0xFF};
    Bytes Truncated = SaveLoadData::ToByteArray(Gold);
    Truncated.pop_back();
    for (const Bytes& Data : {Bytes(), Bytes{1}, EndlessNesting, HugeClaimedLength, Truncated}) {
        EXPECT_THROW(SaveLoadData::FromByteArray<Item>(Data), JsonError);
    }
}
