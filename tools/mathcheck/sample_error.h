#pragma once

#include "mpfr_reference.h"

#include <cstdint>

namespace spherion::mathcheck {

// Where a sample's arguments come from: spread evenly over [-range, range], over magnitudes
// 2^-30 to 2^maxExponent by exponent, and (for sin and cos) next to whole multiples of pi/2
// up to range, where the reduction cancels most; a quarter of them negated.
struct SampleRange {
  double range;
  int maxExponent;
};

struct SampleError {
  double worstUlps = 0;
  double worstArgument = 0;
  long overOneUlp = 0;
};

// The portable function's error against MPFR over `count` arguments drawn from `seed`.
SampleError measureSample(Function f, SampleRange range, long count, std::uint64_t seed);

} // namespace spherion::mathcheck
