#pragma once

#include <string>

namespace Larkspur {

// A random GUID in its 36-character lower-case form. It draws on the system's entropy, not on the run's seed.
std::string NewGuid();

}  // namespace Larkspur
