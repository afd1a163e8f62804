// The portable maths' exact cases, which hold on every platform the core builds for.

#include "portable_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace spherion {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// f is a plain function pointer, so rows can mix sin, cos and atan.
struct ExactCase {
  const char* label;
  double (*f)(double);
  double x;
  double expected; // bit for bit, zero's sign included
};

class PortableMathExact : public ::testing::TestWithParam<ExactCase> {};

// The values are the correctly rounded ones (as MPFR gives them).
INSTANTIATE_TEST_SUITE_P(
    Cases, PortableMathExact,
    ::testing::Values(ExactCase{"SinZero", portable::sin, 0.0, 0.0},
                      ExactCase{"SinNegativeZero", portable::sin, -0.0, -0.0},
                      ExactCase{"SinTiny", portable::sin, 1e-300, 1e-300},
                      ExactCase{"SinSubnormal", portable::sin, -4.9e-324, -4.9e-324},
                      ExactCase{"CosZero", portable::cos, 0.0, 1.0},
                      ExactCase{"CosNegativeZero", portable::cos, -0.0, 1.0},
                      ExactCase{"CosHalfPi", portable::cos, std::numbers::pi / 2,
                                6.123233995736766e-17},
                      ExactCase{"SinHalfPi", portable::sin, std::numbers::pi / 2, 1.0},
                      ExactCase{"SinMinusHalfPi", portable::sin, -std::numbers::pi / 2, -1.0},
                      ExactCase{"SinPi", portable::sin, std::numbers::pi, 1.2246467991473532e-16},
                      ExactCase{"CosPi", portable::cos, std::numbers::pi, -1.0},
                      ExactCase{"SinOne", portable::sin, 1.0, 0.8414709848078965},
                      ExactCase{"CosOne", portable::cos, 1.0, 0.5403023058681398},
                      ExactCase{"AtanZero", portable::atan, 0.0, 0.0},
                      ExactCase{"AtanNegativeZero", portable::atan, -0.0, -0.0},
                      ExactCase{"AtanOne", portable::atan, 1.0, std::numbers::pi / 4},
                      ExactCase{"AtanMinusOne", portable::atan, -1.0, -std::numbers::pi / 4},
                      ExactCase{"AtanInfinity", portable::atan, kInf, std::numbers::pi / 2},
                      ExactCase{"AtanMinusInfinity", portable::atan, -kInf, -std::numbers::pi / 2},
                      ExactCase{"AtanHuge", portable::atan, 1e300, std::numbers::pi / 2},
                      ExactCase{"AtanTiny", portable::atan, -1e-300, -1e-300},
                      ExactCase{"AtanTwo", portable::atan, 2.0, 1.1071487177940904}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_P(PortableMathExact, GivesTheCorrectlyRoundedValue)
{
  const ExactCase& c = GetParam();
  const double got = c.f(c.x);
  // EXPECT_EQ treats -0.0 and 0.0 as equal, so the next line checks the sign separately.
  EXPECT_EQ(got, c.expected);
  EXPECT_EQ(std::signbit(got), std::signbit(c.expected));
}

TEST(PortableMath, NaNAndInfinityGiveNaN)
{
  // Sine and cosine of an infinity are NaN; atan of an infinity is pi/2 and is covered in the
  // table.
  EXPECT_TRUE(std::isnan(portable::sin(kInf)));
  EXPECT_TRUE(std::isnan(portable::cos(-kInf)));
  EXPECT_TRUE(std::isnan(portable::sin(kNaN)));
  EXPECT_TRUE(std::isnan(portable::cos(kNaN)));
  EXPECT_TRUE(std::isnan(portable::atan(kNaN)));
}

TEST(PortableMath, SinAndCosStayOnTheUnitCircle)
{
  // About 20001 points; x accumulates rounding from repeated additions, which only shifts where
  // the points fall.
  for (double x = -10; x <= 10; x += 0.001) {
    const double s = portable::sin(x), c = portable::cos(x);
    // 4e-16 is under two ulps of 1.
    ASSERT_NEAR(s * s + c * c, 1.0, 4e-16) << x;
    // Symmetry must be exact: sine odd and cosine even, bit for bit.
    ASSERT_EQ(portable::sin(-x), -s) << x;
    ASSERT_EQ(portable::cos(-x), c) << x;
  }
}

TEST(PortableMath, HypotScalesAwayOverflowAndUnderflow)
{
  // 9 + 16 + 144 = 169, so 13 is exact.
  EXPECT_EQ(portable::hypot(3, -4, 12), 13.0);
  EXPECT_EQ(portable::hypot(0, 0, 0), 0.0);
  EXPECT_EQ(portable::hypot(0, -2.5, 0), 2.5);
  // Squaring 3e300 would overflow to infinity; the result can only come out as 5e300 if hypot
  // scales before squaring.
  EXPECT_DOUBLE_EQ(portable::hypot(3e300, 4e300, 0), 5e300);
  // 3e-310 and 4e-310 are subnormal, and their squares would underflow to zero without scaling.
  EXPECT_DOUBLE_EQ(portable::hypot(0, 3e-310, 4e-310), 5e-310);
}

} // namespace
} // namespace spherion
