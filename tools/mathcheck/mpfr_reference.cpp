/*
 * Measures portable results against MPFR. evaluate sets the double argument into a 256-bit number
 * and applies the chosen MPFR function. ulpError and correctlyRounded both start from that value:
 * the first scales the absolute difference by the ulp at the exact value's exponent, and the
 * second rounds the exact value to the nearest double.
 */
#include "mpfr_reference.h"

#include "mpfr_number.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace spherion::mathcheck {

namespace {

// out is an already-initialised MpfrNumber, and each Function case writes into it at out's own
// precision.
void evaluate(Function f, double x, MpfrNumber& out)
{
  MpfrNumber in;
  mpfr_set_d(in.v, x, MPFR_RNDN);
  switch (f) {
  case Function::Sin: mpfr_sin(out.v, in.v, MPFR_RNDN); break;
  case Function::Cos: mpfr_cos(out.v, in.v, MPFR_RNDN); break;
  case Function::Atan: mpfr_atan(out.v, in.v, MPFR_RNDN); break;
  }
}

} // namespace

const char* functionName(Function f)
{
  switch (f) {
  case Function::Sin: return "sin";
  case Function::Cos: return "cos";
  case Function::Atan: return "atan";
  }
  return "?";
}

double ulpError(Function f, double x, double computed)
{
  MpfrNumber exact;
  evaluate(f, x, exact);
  // A NaN on either side settles the answer before any subtraction: both NaN count as no error,
  // and one alone counts as infinite error.
  if (mpfr_nan_p(exact.v) || std::isnan(computed))
    return mpfr_nan_p(exact.v) && std::isnan(computed) ? 0
                                                       : std::numeric_limits<double>::infinity();
  // A zero exact value has no exponent to scale by, so only an exact zero result scores 0.
  if (mpfr_zero_p(exact.v))
    return computed == 0 ? 0 : std::numeric_limits<double>::infinity();
  // The ulp of a double with the exact value's exponent, never below the smallest subnormal.
  const long exponent = std::max(mpfr_get_exp(exact.v) - 53, -1074L);
  MpfrNumber difference;
  mpfr_set_d(difference.v, computed, MPFR_RNDN);
  mpfr_sub(difference.v, difference.v, exact.v, MPFR_RNDN);
  mpfr_abs(difference.v, difference.v, MPFR_RNDN);
  // Multiplying by 2^-exponent divides by the ulp: for an exact 1.0, mpfr_get_exp gives 1 and
  // exponent is -52, so a difference of 2^-52 becomes 1.
  mpfr_mul_2si(difference.v, difference.v, -exponent, MPFR_RNDN);
  // Rounding up keeps the reported error from dropping below the true one in the conversion to
  // double.
  return mpfr_get_d(difference.v, MPFR_RNDU);
}

double correctlyRounded(Function f, double x)
{
  MpfrNumber exact;
  evaluate(f, x, exact);
  return mpfr_get_d(exact.v, MPFR_RNDN);
}

} // namespace spherion::mathcheck
