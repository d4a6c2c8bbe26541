#pragma once

#include <boost/multiprecision/cpp_int.hpp>

#include <string>

namespace Larkspur {

// A named amount of any size.
struct BigNum {
    std::string UID = "None";
    boost::multiprecision::cpp_int Amount = 0;

    // Scales by the coefficient rounded to hundredths, truncating toward zero.
    void ApplyCoef(float Coef);
    std::string ToString() const;
};

}  // namespace Larkspur
