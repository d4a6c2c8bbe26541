/*
 * Produces random identifiers as text, with a fresh Boost generator for each call.
 */
#include "foundation/util/Guid.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

namespace Larkspur {

std::string NewGuid() {
    return boost::uuids::to_string(boost::uuids::random_generator()());
}

}  // namespace Larkspur
