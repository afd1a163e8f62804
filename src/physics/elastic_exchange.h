#pragma once

namespace spherion {

// The axes of the collision frame: the line of centres, and the two across it.
enum class FrameAxis { Normal, Tangential };

// The exchange along one frame axis between spheres of masses mA and mB whose velocity
// components along it are a and b: the normal axis takes the elastic exchange, a tangential
// axis keeps both components. Both keep the momentum and the kinetic energy along the axis.
void exchangeAlongAxis(double mA, double mB, double& a, double& b, FrameAxis axis);

} // namespace spherion
