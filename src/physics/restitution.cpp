#include "restitution.h"

#include "wall_rule.h"

#include <algorithm>
#include <cmath>

namespace spherion {

namespace {

struct ScaledMasses {
  double a, b;
};

// Only the ratio of the masses counts: both scaled by the power of two that brings the larger
// near 1, as the elastic exchange does, so subnormal masses keep their digits.
ScaledMasses scaled(double mA, double mB)
{
  int exponent = 0;
  std::frexp(std::max(mA, mB), &exponent);
  return {std::ldexp(mA, -exponent), std::ldexp(mB, -exponent)};
}

} // namespace

AlongLine restitutionExchange(double mA, double mB, AlongLine before, double e)
{
  if (e == 1)
    return elasticExchange(mA, mB, before);
  const double a = before.a;
  const double b = before.b;
  if (a == b)
    return before;
  const ScaledMasses m = scaled(mA, mB);
  // The centre of mass moves on; each sphere's velocity relative to it turns round, scaled by e:
  // a' = v - e mB (a - b) / (mA + mB), b' = v + e mA (a - b) / (mA + mB).
  const double total = m.a + m.b;
  const double centre = (m.a * a + m.b * b) / total;
  const double closing = a - b;
  return {centre - e * (m.b / total) * closing, centre + e * (m.a / total) * closing};
}

double energyLostAlongLine(double mA, double mB, AlongLine before, double e)
{
  if (e == 1 || before.a == before.b)
    return 0;
  // mu = mA mB / (mA + mB), written as mA times B's share so that it neither overflows nor
  // underflows where the masses themselves do not.
  const double mu = mA * (mB / (mA + mB));
  const double closing = before.a - before.b;
  return 0.5 * mu * (1 - e * e) * closing * closing;
}

double energyLostToWalls(double m, const Vec3& v, unsigned axes, double e)
{
  if (e == 1)
    return 0;
  double squares = 0;
  forEachAxis([&](Axis axis) {
    if (axes & axisBit(axis))
      squares += v[axis] * v[axis];
  });
  return 0.5 * m * (1 - e * e) * squares;
}

} // namespace spherion
