/*
 * Visits each pair of list positions once: three colliders make the pairs 0-1, 0-2 and 1-2. Empty
 * entries and repeats are skipped.
 */
#include "foundation/components/IgnoreCollisions2D.h"

#include "engine/physics/Physics2D.h"

namespace Larkspur {

void IgnoreCollisions2D::Awake() {
    for (auto First = IgnoreUs.begin(); First != IgnoreUs.end(); ++First) {
        for (auto Second = First + 1; Second != IgnoreUs.end(); ++Second) {
            if (*First && *Second && *First != *Second) {
                Engine::Physics2D::IgnoreCollision(**First, **Second);
            }
        }
    }
}

}  // namespace Larkspur
