#include "impact.h"

#include "motion_setup.h"
#include "portable_math.h"
#include "restitution.h"
#include "sim_state.h"

namespace spherion {

namespace {

// The frame of the impact: n from B's centre to A's, c the normal turned by a right angle in
// the plane of n and the y axis, t = n x c (in the x-z plane).
CollisionFrame buildFrame(const PixelPoint& centreA, const PixelPoint& centreB)
{
  CollisionFrame f;
  Vec3& N = f.n;
  Vec3& C = f.c;
  Vec3& T = f.t;
  N = centreA - centreB;
  f.lengthN = length(N);
  N = N / f.lengthN;
  f.lengthN = length(N);

  // Turn N about y into the x-y plane, by a right angle about z, and back about y.
  const double g = N.x != 0 ? portable::atan(N.z / N.x) : kPi / 2;
  C.x = N.z * portable::sin(g) + N.x * portable::cos(g);
  C.y = N.y;
  C.z = N.z * portable::cos(g) - N.x * portable::sin(g);

  const double half = kPi / 2;
  T.x = C.x * portable::cos(half) - C.y * portable::sin(half);
  T.y = C.x * portable::sin(half) + C.y * portable::cos(half);
  T.z = C.z;

  C.x = T.z * portable::sin(-g) + T.x * portable::cos(-g);
  C.y = T.y;
  C.z = T.z * portable::cos(-g) - T.x * portable::sin(-g);
  f.lengthC = length(C);

  T.x = N.y * C.z - N.z * C.y;
  T.y = N.z * C.x - N.x * C.z;
  T.z = N.x * C.y - N.y * C.x;
  f.lengthT = length(T);
  return f;
}

// A velocity's components along the frame's axes.
struct InFrame {
  double n = 0, c = 0, t = 0;
};

// Summed from 0 in axis order, as the sign of a zero result depends on it.
double project(const Vec3& axis, const Vec3& v)
{
  double sum = 0;
  sum += axis.x * v.x;
  sum += axis.y * v.y;
  sum += axis.z * v.z;
  return sum;
}

InFrame toFrame(const CollisionFrame& f, const Vec3& v)
{
  return {project(f.n, v), project(f.c, v), project(f.t, v)};
}

Vec3 fromFrame(const CollisionFrame& f, const InFrame& u)
{
  return (f.n * u.n + f.c * u.c) + f.t * u.t;
}

} // namespace

bool hasLineOfCentres(const ContactResult& contact)
{
  return contact.contactA != contact.contactB;
}

bool closesAlongLine(const SimState& s, const ContactResult& contact)
{
  constexpr double kTouchingShare = 1e-9;
  const Vec3 line = contact.contactA - contact.contactB;
  const double closing = -dot(s.a().velocity - s.b().velocity, line) / length(line);
  return closing > kTouchingShare * (s.a().speed + s.b().speed);
}

void resolveImpact(SimState& s, const ContactResult& contact, SetUpObserver* observer)
{
  s.a().position = contact.contactA;
  s.b().position = contact.contactB;
  s.frame = buildFrame(s.a().position, s.b().position);

  InFrame uA = toFrame(s.frame, s.a().velocity);
  InFrame uB = toFrame(s.frame, s.b().velocity);
  // Along the line of centres the spheres exchange momentum, elastically unless the run says
  // otherwise; across it nothing acts on smooth spheres, so the components along c and t stay
  // as they were.
  const AlongLine along =
      restitutionExchange(s.a().mass, s.b().mass, {uA.n, uB.n}, s.restitution.spheres);
  uA.n = along.a;
  uB.n = along.b;

  const std::array<InFrame, 2> after{uA, uB};
  for (std::size_t i = 0; i < s.spheres.size(); ++i) {
    Sphere& sphere = s.spheres[i];
    sphere.velocity = fromFrame(s.frame, after[i]);
    sphere.speed = length(sphere.velocity);
    sphere.direction = sphere.velocity;
    sphere.directionLength = sphere.speed;
  }
  setUpMotion(s, observer);
}

} // namespace spherion
