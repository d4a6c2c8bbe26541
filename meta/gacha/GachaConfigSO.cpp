/*
 * Reads the gacha config from JSON and finds its boxes and multi-boxes by name. Reading the asset
 * fills both lists and then builds the index that Get searches, so code that changes Boxes later
 * must call BuildTable again. The index holds positions, not pointers, and so stays usable in a
 * copy of the config.
 */
#include "meta/gacha/GachaConfigSO.h"

#include "engine/assets/Json.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace Larkspur {

using namespace Engine;

ENGINE_DEFINE_JSON_CONFIG(GachaItem, Item, Weight)

void from_json(const Json& Source, BoxData& Value) {
    // Optional entries let a null in the list be read and then dropped.
    std::vector<std::optional<GachaItem>> Entries;
    ReadOptional(Source, "BoxUID", Value.BoxUID);
    ReadOptional(Source, "RewardsList", Entries);
    for (const std::optional<GachaItem>& Entry : Entries) {
        if (Entry) {
            Value.RewardsList.push_back(*Entry);
        }
    }
}

void from_json(const Json& Source, GachaMultiBox& Value) {
    ReadOptional(Source, "UID", Value.UID);
    ReadOptional(Source, "GachaBoxes", Value.GachaBoxes);
}

void from_json(const Json& Source, GachaConfigSO& Value) {
    ReadOptional(Source, "MultiBoxes", Value.MultiBoxes);
    ReadOptional(Source, "Boxes", Value.Boxes);
    Value.BuildTable();
}

const GachaMultiBox* FindMultiBox(const std::vector<GachaMultiBox>& MultiBoxes, std::string_view UID) {
    const auto Found = std::ranges::find(MultiBoxes, UID, &GachaMultiBox::UID);
    return UID.empty() || Found == MultiBoxes.end() ? nullptr : &*Found;
}

void GachaConfigSO::BuildTable() {
    Table.clear();
    if (Boxes.empty()) {
        Log::Error("GACHA boxes config is empty!");
    }
    for (std::size_t Index = 0; Index < Boxes.size(); ++Index) {
        // emplace leaves an existing key alone, which makes the first of two boxes with one name
        // win.
        Table.emplace(Boxes[Index].BoxUID, Index);
    }
}

const BoxData* GachaConfigSO::Get(std::string_view BoxUID) const {
    const auto Found = Table.find(BoxUID);
    return BoxUID.empty() || Found == Table.end() ? nullptr : &Boxes.at(Found->second);
}

}  // namespace Larkspur
