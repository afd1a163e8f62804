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

void normalise(MagVector& d)
{
  d[0] = slotLength(d);
  if (d[1] == 0 && d[2] == 0 && d[3] == 0)
    return; // nothing to normalise: the length is 0 and the direction stays zero
  if (!(d[0] >= kSafeLengthLow && d[0] <= kSafeLengthHigh)) {
    // Scaling by a power of two is exact, so only the extreme cases change at all.
    const double largest = std::max({std::fabs(d[1]), std::fabs(d[2]), std::fabs(d[3])});
    int exponent = 0;
    std::frexp(largest, &exponent);
    for (int i = 1; i <= 3; ++i)
      d[i] = std::ldexp(d[i], -exponent);
    d[0] = slotLength(d);
  }
  for (int i = 1; i <= 3; ++i)
    d[i] = d[i] / d[0];
}

} // namespace

void setUpMotion(SimState& s, SetUpObserver* observer)
{
  // The two directions are independent: normalising one completely before the other gives
  // the same bits as dividing their components alternately.
  normalise(s.dirA);
  normalise(s.dirB);
  s.dirA[0] = slotLength(s.dirA);
  s.dirB[0] = slotLength(s.dirB);

  for (int i = 1; i <= 3; ++i) {
    s.velA[i] = s.velA[0] * s.dirA[i];
    s.velB[i] = s.velB[0] * s.dirB[i];
  }
  if (observer)
    observer->motionSetUp(s);
}

} // namespace spherion
