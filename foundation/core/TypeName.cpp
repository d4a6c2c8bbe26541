/*
 * Demangles the type's name and keeps what follows its last colon; a name without a colon is
 * returned whole.
 */
#include "foundation/core/TypeName.h"

#include <boost/core/demangle.hpp>

namespace Larkspur {

std::string UnqualifiedTypeName(const std::type_info& Type) {
    const std::string Qualified = boost::core::demangle(Type.name());
    const std::size_t Colon = Qualified.rfind(':');
    return Colon == std::string::npos ? Qualified : Qualified.substr(Colon + 1);
}

}  // namespace Larkspur
