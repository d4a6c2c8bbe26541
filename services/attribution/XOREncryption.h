#pragma once

#include "foundation/persistence/XOREncryption.h"

namespace Brenvik {

// The cipher of the attribution records. It has a key of its own, and the algorithm of the saved records.
class XOREncryption : public ::XOREncryption {
public:
    using ::XOREncryption::Encode;
};

}  // namespace Brenvik
