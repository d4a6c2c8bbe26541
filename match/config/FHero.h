#pragma once

#include "engine/assets/JsonFwd.h"

#include <string>
#include <vector>

namespace Gorvane {

// A playable hero. Its looks are named UID + "_" + the form's number, counted from 1.
struct FHero {
    static constexpr int NoNextVisual = 9999;

    struct FLvlVisual {
        int FormID = 1;
        // The grow level at which to look again.
        int NextVisualReq = NoNextVisual;

        bool operator==(const FLvlVisual&) const = default;
    };

    std::string UID;
    // Ascending: the grow level from which each form is worn.
    std::vector<int> HeroLvlsForForm;

    FLvlVisual GetNextLvlVisual(int HeroLvl) const;
};

ENGINE_DECLARE_JSON_CONFIG(FHero);

}  // namespace Gorvane
