#include "swept_contact.h"

#include <cmath>

namespace spherion {

namespace {

PixelPoint pointAt(const SweptPath& path, double t)
{
  return path.from + (path.to - path.from) * t;
}

} // namespace

ContactResult sweptContact(const SweptPair& paths)
{
  const SweptPath& pa = paths.a;
  const SweptPath& pb = paths.b;
  // Roots of |d0 + t*m|^2 = (rA + rB)^2, with d0 the relative position at the start of the
  // step and m its change over the step; b is the half coefficient, so no factor 2 below.
  const Vec3 d0 = pb.from - pa.from;
  const Vec3 m = (pb.to - pa.to) - d0;
  const double a = dot(m, m);
  const double b = dot(d0, m);
  const double s = (pa.radius + pb.radius) * (pa.radius + pb.radius);
  const double D = b * b - a * (dot(d0, d0) - s);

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
  r.contactA = pointAt(pa, r.tIn);
  r.contactB = pointAt(pb, r.tIn);
  r.leaveA = pointAt(pa, r.tOut);
  r.leaveB = pointAt(pb, r.tOut);
  return r;
}

ContactResult overlapAtStart(const SweptPair& paths)
{
  const SweptPath& pa = paths.a;
  const SweptPath& pb = paths.b;
  const Vec3 d0 = pb.from - pa.from;
  const Vec3 m = (pb.to - pa.to) - d0;
  const double reach = pa.radius + pb.radius;
  ContactResult r;
  if (!(dot(d0, d0) < reach * reach) || !(dot(d0, m) < 0))
    return r;
  // They part again where |d0 + t m| = reach, past the start.
  const double a = dot(m, m), b = dot(d0, m);
  r.contact = Contact::Crossing;
  r.tIn = 0;
  r.tOut = (-b + std::sqrt(b * b - a * (dot(d0, d0) - reach * reach))) / a;
  r.contactA = pa.from;
  r.contactB = pb.from;
  r.leaveA = pointAt(pa, r.tOut);
  r.leaveB = pointAt(pb, r.tOut);
  return r;
}

} // namespace spherion
