#pragma once

#include "elastic_exchange.h"
#include "vec3.h"

namespace spherion {

// How much of the closing speed a collision gives back along its normal: 1 elastic (the
// default, and the only value the program knew before), 0 sticking along the normal.
struct Restitution {
  double spheres = 1; // sphere against sphere
  double walls = 1;   // a sphere against a wall

  bool elastic() const { return spheres == 1 && walls == 1; }
  bool operator==(const Restitution&) const = default;
};

// From 0 to 1; NaN is not.
inline bool isRestitution(double e)
{
  return e >= 0 && e <= 1;
}

// The exchange along the line of centres with coefficient e: the momentum along the line kept,
// the relative velocity along it turned round and scaled by e. At e = 1 it is the elastic
// exchange itself, bit for bit.
AlongLine restitutionExchange(double mA, double mB, AlongLine before, double e);

// The kinetic energy that exchange turns into heat: 1/2 mu (1 - e^2) (a - b)^2, with mu the
// reduced mass. 0 at e = 1.
double energyLostAlongLine(double mA, double mB, AlongLine before, double e);

// The kinetic energy a sphere of mass m moving at v loses to the walls of the given axes
// (axisBit of each) with coefficient e: 1/2 m (1 - e^2) summed over those components squared.
double energyLostToWalls(double m, const Vec3& v, unsigned axes, double e);

} // namespace spherion
