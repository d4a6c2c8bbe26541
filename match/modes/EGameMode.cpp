/*
 * Turns a mode into text; without a default case, compilers can warn when a new member is left
 * out.
 */
#include "match/modes/EGameMode.h"

namespace Gorvane {

std::string ToString(EGameMode Mode) {
    switch (Mode) {
        case EGameMode::DESTROY:
            return "DESTROY";
        case EGameMode::ARCADE:
            return "ARCADE";
        case EGameMode::ARENA:
            return "ARENA";
    }
    return std::to_string(static_cast<int>(Mode));
}

}  // namespace Gorvane
