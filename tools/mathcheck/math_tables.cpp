#include "math_tables.h"

#include "mpfr_number.h"

#include <cstdio>

namespace spherion::mathcheck {

namespace {

void print(const char* name, double value)
{
  std::printf("%s = %a\n", name, value);
}

// value's leading `bits` bits, cut toward zero, so that a small integer times it is exact.
double leadingBits(const mpfr_t value, mpfr_prec_t bits)
{
  MpfrNumber cut(bits);
  mpfr_set(cut.v, value, MPFR_RNDZ);
  return mpfr_get_d(cut.v, MPFR_RNDN);
}

} // namespace

void printTables()
{
  MpfrNumber halfPi, rest;
  mpfr_const_pi(halfPi.v, MPFR_RNDN);
  mpfr_div_2ui(halfPi.v, halfPi.v, 1, MPFR_RNDN);
  mpfr_set(rest.v, halfPi.v, MPFR_RNDN);
  const char* pieces[] = {"pi/2 piece 1", "pi/2 piece 2", "pi/2 piece 3"};
  for (const char* name : pieces) {
    const double piece = leadingBits(rest.v, 33);
    print(name, piece);
    mpfr_sub_d(rest.v, rest.v, piece, MPFR_RNDN);
  }
  print("pi/2 piece 4", mpfr_get_d(rest.v, MPFR_RNDN));

  MpfrNumber value;
  mpfr_ui_div(value.v, 1, halfPi.v, MPFR_RNDN);
  print("2/pi", mpfr_get_d(value.v, MPFR_RNDN));

  // atan's table: points c = tan(k pi/64) as doubles, atan(c) of those doubles as a sum of
  // two, and the switch points tan((k + 1/2) pi/64).
  std::printf("k: c, atan(c) high, atan(c) low, upper switch point\n");
  for (int k = 0; k <= 32; ++k) {
    MpfrNumber angle, point, exact;
    double c = 0;
    if (k < 32) {
      mpfr_mul_si(angle.v, halfPi.v, k, MPFR_RNDN);
      mpfr_div_ui(angle.v, angle.v, 32, MPFR_RNDN);
      mpfr_tan(point.v, angle.v, MPFR_RNDN);
      c = mpfr_get_d(point.v, MPFR_RNDN);
      mpfr_set_d(point.v, c, MPFR_RNDN);
      mpfr_atan(exact.v, point.v, MPFR_RNDN);
    } else {
      mpfr_set(exact.v, halfPi.v, MPFR_RNDN);
    }
    const double hi = mpfr_get_d(exact.v, MPFR_RNDN);
    mpfr_sub_d(exact.v, exact.v, hi, MPFR_RNDN);
    const double lo = mpfr_get_d(exact.v, MPFR_RNDN);
    mpfr_mul_si(angle.v, halfPi.v, 2 * k + 1, MPFR_RNDN);
    mpfr_div_ui(angle.v, angle.v, 64, MPFR_RNDN);
    mpfr_tan(point.v, angle.v, MPFR_RNDN);
    std::printf("%2d: {%a, %a, %a, %a},\n", k, c, hi, lo,
                k < 32 ? mpfr_get_d(point.v, MPFR_RNDN) : 0.0);
  }
}

} // namespace spherion::mathcheck
