/*
 * Scales in whole numbers, multiplying before dividing: 7 by 1.5 gives 1050 / 100 = 10.
 */
#include "meta/bignum/BigNum.h"

#include "engine/core/Math.h"

namespace Larkspur {

void BigNum::ApplyCoef(float Coef) {
    Amount *= Engine::RoundToInt(Coef * 100);
    Amount /= 100;
}

std::string BigNum::ToString() const {
    return "BigNum [ " + UID + " , " + Amount.str() + " ]";
}

}  // namespace Larkspur
