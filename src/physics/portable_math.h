#pragma once

// sin, cos, atan and the three-way hypot, computed the same to the last bit on every
// platform: only + - * / and sqrt, which IEEE 754 rounds exactly, in a fixed order (the
// build keeps the compiler from fusing multiply and add). The C libraries' own functions
// differ between glibc, the browser and Windows in the last bit on a few per cent of
// arguments, and a run's collisions amplify that into different numbers.
//
// sin and cos are within 1 ulp for |x| <= 2^20 pi/2 (every angle a run uses lies within
// [-pi, pi]); beyond, the reduction by pi/2 loses accuracy. atan is within 1 ulp everywhere.
// tools/mathcheck measures them against MPFR.

namespace spherion::portable {

double sin(double x);
double cos(double x);
double atan(double x);

// sqrt(x^2 + y^2 + z^2) scaled by the largest magnitude so that the squares neither
// overflow nor underflow.
double hypot(double x, double y, double z);

} // namespace spherion::portable
