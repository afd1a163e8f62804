#pragma once

namespace spherion {

// The elastic exchange along the line of centres between spheres of masses mA and mB whose
// velocity components along it are a and b: both afterwards keep the momentum and the
// kinetic energy along that line.
void elasticExchange(double mA, double mB, double& a, double& b);

} // namespace spherion
