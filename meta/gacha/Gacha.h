#pragma once

#include "engine/core/Component.h"
#include "meta/gacha/GachaBox.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Larkspur {

// Turns the weighted boxes of a config asset into random items. It grants nothing: the items are the caller's.
class Gacha final : public Engine::Component {
public:
    // Builds the boxes afresh. Until the first call every lookup finds nothing.
    void Init(const GachaConfigSO& GConfig);

    // Amount draws; none when no box has the name.
    std::optional<std::vector<Item>> OpenBox(std::string_view BoxUID, int Amount) const;
    // None when the box is missing or empty.
    std::optional<std::vector<Item>> GetPossibleReward(std::string_view BoxUID) const;

    // The draws of all its boxes, in order.
    std::vector<Item> OpenMultiBox(std::string_view UID) const;
    const GachaMultiBox* GetMultiBox(std::string_view UID) const { return FindMultiBox(MultiBoxes, UID); }

private:
    const GachaBox* FindBox(std::string_view BoxUID) const;

    std::vector<GachaMultiBox> MultiBoxes;
    std::vector<GachaBox> GachaBoxes;
};

}  // namespace Larkspur
