/*
 * Draws arguments for one function from a seeded Mersenne Twister, runs the portable function on
 * each, and scores it with ulpError. It keeps the largest error, its argument, and a count of
 * results more than one ulp off. The same seed, range and count give the same arguments.
 */
#include "sample_error.h"

#include "portable_math.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace spherion::mathcheck {

namespace {

double portableValue(Function f, double x)
{
  switch (f) {
  case Function::Sin: return portable::sin(x);
  case Function::Cos: return portable::cos(x);
  case Function::Atan: return portable::atan(x);
  }
  return 0;
}

} // namespace

SampleError measureSample(Function f, SampleRange range, long count, std::uint64_t seed)
{
  std::mt19937_64 random(seed);
  std::uniform_real_distribution<double> even(-range.range, range.range);
  std::uniform_real_distribution<double> exponent(-30, range.maxExponent);
  // Multiples of pi/2 run from 1 up to range divided by pi/2, but never fewer than 1: range 10
  // gives 1 to 6.
  std::uniform_int_distribution<long> multiple(
      1, std::max(1L, static_cast<long>(range.range / 1.5707963267948966)));
  std::uniform_int_distribution<int> step(-4, 4);
  const bool periodic = f != Function::Atan;
  SampleError error;
  for (long i = 0; i < count; ++i) {
    // Kinds cycle by index: even, by exponent, then (sin and cos only) near a multiple of pi/2;
    // atan alternates the first two.
    const long kind = i % (periodic ? 3 : 2);
    double x = kind == 0 ? even(random) : std::exp2(exponent(random));
    if (kind == 2) {
      // The double nearest a multiple of pi/2 is moved up to four doubles away by nextafter: a
      // positive step moves it toward larger magnitude and a negative step toward zero.
      x = static_cast<double>(multiple(random)) * 0x1.921fb54442d18p+0;
      for (int s = step(random); s != 0; s += s > 0 ? -1 : 1)
        x = std::nextafter(x, s > 0 ? 1e300 : 0.0);
    }
    // Every fourth argument is negated after its kind has been chosen.
    if (i % 4 == 3)
      x = -x;
    const double ulps = ulpError(f, x, portableValue(f, x));
    if (ulps > 1)
      ++error.overOneUlp;
    if (ulps > error.worstUlps) {
      error.worstUlps = ulps;
      error.worstArgument = x;
    }
  }
  return error;
}

} // namespace spherion::mathcheck
