#include "impact.h"

#include "elastic_exchange.h"
#include "motion_setup.h"
#include "sim_state.h"

#include <cmath>

namespace spherion {

namespace {

// The frame of the impact: vecN from B's centre to A's, vecC the normal turned by a right
// angle in the plane of vecN and the y axis, vecT = vecN x vecC (in the x-z plane).
void buildFrame(SimState& s)
{
  MagVector& N = s.vecN;
  MagVector& C = s.vecC;
  MagVector& T = s.vecT;
  for (int k = 1; k <= 3; ++k)
    N[k] = s.posA[k] - s.posB[k];
  N[0] = slotLength(N);
  for (int k = 1; k <= 3; ++k)
    N[k] = N[k] / N[0];
  N[0] = slotLength(N);

  // Turn N about y into the x-y plane, by a right angle about z, and back about y.
  const double g = N[1] != 0 ? std::atan(N[3] / N[1]) : s.PI / 2;
  C[1] = N[3] * std::sin(g) + N[1] * std::cos(g);
  C[2] = N[2];
  C[3] = N[3] * std::cos(g) - N[1] * std::sin(g);

  const double half = s.PI / 2;
  T[1] = C[1] * std::cos(half) - C[2] * std::sin(half);
  T[2] = C[1] * std::sin(half) + C[2] * std::cos(half);
  T[3] = C[3];

  C[1] = T[3] * std::sin(-g) + T[1] * std::cos(-g);
  C[2] = T[2];
  C[3] = T[3] * std::cos(-g) - T[1] * std::sin(-g);
  C[0] = slotLength(C);

  T[1] = N[2] * C[3] - N[3] * C[2];
  T[2] = N[3] * C[1] - N[1] * C[3];
  T[3] = N[1] * C[2] - N[2] * C[1];
  T[0] = slotLength(T);
}

double project(const MagVector& axis, const MagVector& v)
{
  double sum = 0;
  for (int k = 1; k <= 3; ++k)
    sum += axis[k] * v[k];
  return sum;
}

// The velocity whose components in the frame are u (slots 1 to 3 along N, C, T).
void fromFrame(const SimState& s, const MagVector& u, MagVector& velocity)
{
  for (int k = 1; k <= 3; ++k)
    velocity[k] = (u[1] * s.vecN[k] + u[2] * s.vecC[k]) + u[3] * s.vecT[k];
  velocity[0] = slotLength(velocity);
}

} // namespace

bool hasLineOfCentres(const ContactResult& contact)
{
  return contact.contactA != contact.contactB;
}

void resolveImpact(SimState& s, const ContactResult& contact, SetUpObserver* observer)
{
  for (int k = 1; k <= 3; ++k) {
    s.posA[k] = contact.contactA[k - 1];
    s.posB[k] = contact.contactB[k - 1];
  }
  buildFrame(s);

  MagVector uA{}, uB{};
  uA[1] = project(s.vecN, s.velA);
  uB[1] = project(s.vecN, s.velB);
  uA[2] = project(s.vecC, s.velA);
  uB[2] = project(s.vecC, s.velB);
  uA[3] = project(s.vecT, s.velA);
  uB[3] = project(s.vecT, s.velB);
  // Along the line of centres the spheres exchange momentum elastically; across it nothing
  // acts on smooth spheres, so the components along vecC and vecT stay as they were.
  elasticExchange(s.massA, s.massB, uA[1], uB[1]);

  fromFrame(s, uA, s.velA);
  fromFrame(s, uB, s.velB);
  s.dirA = s.velA;
  s.dirB = s.velB;
  setUpMotion(s, observer);
}

} // namespace spherion
