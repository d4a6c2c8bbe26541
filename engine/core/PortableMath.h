#pragma once

// Elementary functions that give the same bits on every processor and C library. They use only the
// arithmetic that IEEE 754 rounds exactly, so a session replays alike everywhere. Angles are in radians.
// Float results are the correctly rounded value but for rare near-halfway cases; double ones are within
// a few units in the last place. Sines and cosines keep that accuracy for |x| < 2^20; beyond it they stay
// portable but lose accuracy.
#include <array>

namespace Engine {

struct FSinCos {
    float Sin = 0;
    float Cos = 1;
};

float Sin(float X);
double Sin(double X);
float Cos(float X);
// Both at once, with the bits of Sin(X) and Cos(X).
FSinCos SinCos(float X);
// SinCos of each, as for a turn about three axes.
std::array<FSinCos, 3> SinCos(const std::array<float, 3>& X);
float Tan(float X);
float Atan2(float Y, float X);
double Atan2(double Y, double X);
double Asin(double X);
float Acos(float X);
float Exp2(float X);

}  // namespace Engine
