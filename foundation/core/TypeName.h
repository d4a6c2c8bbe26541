#pragma once

#include <string>
#include <typeinfo>

namespace Larkspur {

// "GameInstance" for Gorvane::GameInstance.
std::string UnqualifiedTypeName(const std::type_info& Type);

}  // namespace Larkspur
