#pragma once

// The exact values the portable maths is measured against, from MPFR at a precision far
// beyond double's.

namespace spherion::mathcheck {

enum class Function { Sin, Cos, Atan };

const char* functionName(Function f);

// Error of `computed` against f(x) in units in the last place of the exact value; 0 when
// both are NaN, infinite when only one is.
double ulpError(Function f, double x, double computed);

// f(x) rounded to the nearest double.
double correctlyRounded(Function f, double x);

} // namespace spherion::mathcheck
