#pragma once

namespace spherion {

// Two velocity components along the line of centres, A's and B's.
struct AlongLine {
  double a = 0;
  double b = 0;
};

// The elastic exchange along the line of centres between spheres of masses mA and mB: both
// afterwards keep the momentum and the kinetic energy along that line.
AlongLine elasticExchange(double mA, double mB, AlongLine before);

} // namespace spherion
