#pragma once

// Error-free transformations: a sum or product as the rounded result plus the exact
// rounding error, with ordinary IEEE operations only.

namespace spherion::portable {

struct TwoDoubles {
  double hi, lo;
};

// a + b exactly, for any a and b.
inline TwoDoubles twoSum(double a, double b)
{
  const double s = a + b;
  const double bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

// a + b exactly, when |a| >= |b| or a is 0.
inline TwoDoubles fastTwoSum(double a, double b)
{
  const double s = a + b;
  return {s, b - (s - a)};
}

// a * b exactly, by Dekker's splitting into 26-bit halves; |a|, |b| well below 2^996.
inline TwoDoubles twoProduct(double a, double b)
{
  constexpr double kSplitter = 134217729.0; // 2^27 + 1
  const double ca = kSplitter * a;
  const double ah = ca - (ca - a);
  const double al = a - ah;
  const double cb = kSplitter * b;
  const double bh = cb - (cb - b);
  const double bl = b - bh;
  const double p = a * b;
  return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

} // namespace spherion::portable
