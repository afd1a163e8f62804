#include "motion_setup.h"

#include "sim_state.h"

#include <algorithm>
#include <cmath>

namespace spherion {

namespace {

// Below this length the squares have lost precision to underflow; above its inverse they
// may overflow. Between the two the plain formula is exact enough and is used unchanged.
constexpr double kSafeLengthLow = 1e-150;
constexpr double kSafeLengthHigh = 1e150;

Vec3 normalised(Vec3 d)
{
  if (d.x == 0 && d.y == 0 && d.z == 0)
    return d; // nothing to normalise: the direction stays zero
  double len = length(d);
  if (!(len >= kSafeLengthLow && len <= kSafeLengthHigh)) {
    // Scaling by a power of two is exact, so only the extreme cases change at all.
    const double largest = std::max({std::fabs(d.x), std::fabs(d.y), std::fabs(d.z)});
    int exponent = 0;
    std::frexp(largest, &exponent);
    d = {std::ldexp(d.x, -exponent), std::ldexp(d.y, -exponent), std::ldexp(d.z, -exponent)};
    len = length(d);
  }
  return d / len;
}

void setUpSphere(Sphere& sphere)
{
  sphere.direction = normalised(sphere.direction);
  sphere.directionLength = length(sphere.direction);
  sphere.velocity = sphere.direction * sphere.speed;
}

} // namespace

void setUpMotion(SimState& s, SetUpObserver* observer)
{
  // The spheres are independent: setting one up completely before the other gives the same
  // bits as the steps interleaved.
  for (Sphere& sphere : s.spheres)
    setUpSphere(sphere);
  if (observer)
    observer->motionSetUp(s);
}

} // namespace spherion
