#include "portable_math.h"

#include "exact_sums.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

namespace spherion::portable {

namespace {

// pi/2 as four pieces (tools/mathcheck prints them): the first three have 33 bits, so that
// n times each is exact for n below 2^20.
constexpr double kHalfPi1 = 0x1.921fb544p+0;
constexpr double kHalfPi2 = 0x1.0b4611a6p-34;
constexpr double kHalfPi3 = 0x1.3198a2ep-69;
constexpr double kHalfPi4 = 0x1.b839a252049c1p-104;
constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;
constexpr double kQuarterPi = 0x1.921fb54442d18p-1;
// Adding and taking away 1.5 * 2^52 rounds a smaller magnitude to the nearest integer.
constexpr double kRounder = 0x1.8p52;

constexpr double factorial(int n)
{
  double f = 1;
  for (int i = 2; i <= n; ++i)
    f *= i; // exact up to 22!
  return f;
}

// Taylor's coefficients of sin or cos from x^First on, (-1)^(k/2) / k! for k = First,
// First + 2, ..., highest power first, for Horner's rule in a fixed order.
template <int First, int Count>
constexpr std::array<double, Count> taylorTerms()
{
  std::array<double, Count> terms{};
  for (int j = 0; j < Count; ++j) {
    const int k = First + 2 * j;
    terms[Count - 1 - j] = ((k / 2) % 2 == 0 ? 1.0 : -1.0) / factorial(k);
  }
  return terms;
}

// sin: x^3 to x^17; cos: x^4 to x^18. The next terms are below 1e-19 for |x| <= pi/4.
constexpr auto kSinTerms = taylorTerms<3, 8>();
constexpr auto kCosTerms = taylorTerms<4, 8>();

template <std::size_t N>
double horner(const std::array<double, N>& terms, double z)
{
  double sum = 0;
  for (double term : terms)
    sum = sum * z + term;
  return sum;
}

// x = quadrant * pi/2 + (hi + lo), |hi + lo| <= pi/4 (a hair more at the edges).
struct Reduced {
  double hi, lo;
  int quadrant;
};

Reduced reduce(double x)
{
  if (std::fabs(x) <= kQuarterPi)
    return {x, 0, 0};
  const double scaled = x * kTwoOverPi;
  const double n =
      std::fabs(scaled) < 0x1p52 ? (scaled + kRounder) - kRounder : scaled; // past 2^52, whole
  const double r = x - n * kHalfPi1;                                        // exact for n < 2^20
  const TwoDoubles s = twoSum(r, -(n * kHalfPi2));
  const TwoDoubles t = twoSum(s.hi, -(n * kHalfPi3));
  const TwoDoubles sum = twoSum(t.hi, (s.lo + t.lo) - n * kHalfPi4);
  const double quadrant = n - 4 * std::floor(n * 0.25);
  return {sum.hi, sum.lo, static_cast<int>(quadrant)};
}

// sin(hi + lo) for |hi| <= pi/4, lo below an ulp of hi.
double sinKernel(double hi, double lo)
{
  const double z = hi * hi;
  // sin(hi + lo) = sin(hi) + lo cos(hi) to far below an ulp.
  return hi + (hi * (z * horner(kSinTerms, z)) + (lo - lo * (0.5 * z)));
}

// cos(hi + lo) for |hi| <= pi/4, with 1 - hi^2/2 carried exactly.
double cosKernel(double hi, double lo)
{
  const TwoDoubles square = twoProduct(hi, hi);
  const double z = square.hi;
  const double half = 0.5 * square.hi;
  const double w = 1 - half; // w >= 0.69, so 1 - w is exact
  const double wError = ((1 - w) - half) - 0.5 * square.lo;
  return w + (wError + (z * z * horner(kCosTerms, z) - hi * lo));
}

// Below this, sin(x) rounds to x and cos(x) to 1.
constexpr double kTiny = 0x1p-27;

} // namespace

double sin(double x)
{
  if (std::fabs(x) < kTiny)
    return x; // keeps the sign of zero
  if (!std::isfinite(x))
    return std::numeric_limits<double>::quiet_NaN();
  const Reduced r = reduce(x);
  switch (r.quadrant) {
  case 0: return sinKernel(r.hi, r.lo);
  case 1: return cosKernel(r.hi, r.lo);
  case 2: return -sinKernel(r.hi, r.lo);
  default: return -cosKernel(r.hi, r.lo);
  }
}

double cos(double x)
{
  if (std::fabs(x) < kTiny)
    return 1;
  if (!std::isfinite(x))
    return std::numeric_limits<double>::quiet_NaN();
  const Reduced r = reduce(x);
  switch (r.quadrant) {
  case 0: return cosKernel(r.hi, r.lo);
  case 1: return -sinKernel(r.hi, r.lo);
  case 2: return -cosKernel(r.hi, r.lo);
  default: return sinKernel(r.hi, r.lo);
  }
}

double hypot(double x, double y, double z)
{
  x = std::fabs(x);
  y = std::fabs(y);
  z = std::fabs(z);
  const double a = x < y ? (y < z ? z : y) : (x < z ? z : x);
  if (a == 0)
    return 0;
  const double u = x / a, v = y / a, w = z / a;
  return a * std::sqrt(u * u + v * v + w * w);
}

} // namespace spherion::portable
