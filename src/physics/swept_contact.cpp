#include "swept_contact.h"

#include <cmath>

namespace spherion {

ContactResult sweptContact(double rA, double rB, const MagVector& a0, const MagVector& a1,
                           const MagVector& b0, const MagVector& b1)
{
  // Roots of |d0 + t*m|^2 = (rA + rB)^2, with d0 the relative position at the start of the
  // step and m its change over the step; b is the half coefficient, so no factor 2 below.
  const double dx0 = b0[1] - a0[1];
  const double dy0 = b0[2] - a0[2];
  const double dz0 = b0[3] - a0[3];
  const double mx = (b1[1] - a1[1]) - dx0;
  const double my = (b1[2] - a1[2]) - dy0;
  const double mz = (b1[3] - a1[3]) - dz0;
  const double a = (mx * mx + my * my) + mz * mz;
  const double b = (dx0 * mx + dy0 * my) + dz0 * mz;
  const double s = (rA + rB) * (rA + rB);
  const double D = b * b - a * (((dx0 * dx0 + dy0 * dy0) + dz0 * dz0) - s);

  // Written so that NaN fails too: centres so far apart that the squares overflow give
  // inf - inf, and such spheres do not touch.
  ContactResult r;
  if (!(a > 0) || !(D >= 0))
    return r;
  const double tIn = (-b - std::sqrt(D)) / a;
  if (!(tIn >= 0 && tIn <= 1))
    return r;
  // A double root at the very start: the spheres touch but neither close nor part (they
  // slide past each other). There is nothing to resolve, and reporting it would repeat in
  // every step and hold them together for good.
  if (D == 0 && tIn == 0)
    return r;
  r.contact = D > 0 ? Contact::Crossing : Contact::Grazing;
  r.tIn = tIn;
  r.tOut = (-b + std::sqrt(D)) / a;
  for (int k = 0; k < 3; ++k) {
    r.contactA[k] = a0[k + 1] + r.tIn * (a1[k + 1] - a0[k + 1]);
    r.contactB[k] = b0[k + 1] + r.tIn * (b1[k + 1] - b0[k + 1]);
    r.leaveA[k] = a0[k + 1] + r.tOut * (a1[k + 1] - a0[k + 1]);
    r.leaveB[k] = b0[k + 1] + r.tOut * (b1[k + 1] - b0[k + 1]);
  }
  return r;
}

} // namespace spherion
