#pragma once

#include "pixels.h"
#include "restitution.h"
#include "sphere.h"
#include "vec3.h"

#include <array>
#include <cstdint>
#include <numbers>

namespace spherion {

// 4 * atan(1), the value the program has always computed it as, to the last bit.
inline constexpr double kPi = std::numbers::pi;

// Half the side of the box.
inline constexpr Pixels kBoxHalf = 222.5;

// The frame of the last sphere-sphere collision, each axis with its length as computed.
struct CollisionFrame {
  Vec3 n{}; // from B's centre to A's
  Vec3 c{}; // n turned by a right angle in the plane of n and the y axis
  Vec3 t{}; // n x c
  double lengthN = 0, lengthC = 0, lengthT = 0;
};

// The moving part of the state: what a batch run's snapshot holds and writes back.
struct Motion {
  std::array<SphereMotion, 2> spheres{};
  CollisionFrame frame{};
};

// What a run knows about the two spheres and the box. One instance, owned by whoever drives
// it (the application, the batch tool, a test) and handed by reference.
struct SimState {
  // Constants fixed at start-up.
  double timeStep = 0;
  Pixels traceHalf = 0; // the box spans -traceHalf to +traceHalf on every axis
  // Set with the run's values before it starts; elastic unless a scenario or option says not.
  Restitution restitution{};
  // The kinetic energy as the run began; no step adds any.
  double startEnergy = 0;

  std::array<Sphere, 2> spheres{}; // A, then B
  CollisionFrame frame{};

  std::int64_t stepCount = 0;
  std::int64_t hitCountAB = 0;

  // Taken when a batch run starts and written back when its status window closes.
  Motion saved;

  bool hitFlagAB = false; // the last animated step ended in a sphere-sphere collision

  Sphere& sphere(SphereId id) { return spheres[id == SphereId::A ? 0 : 1]; }
  const Sphere& sphere(SphereId id) const { return spheres[id == SphereId::A ? 0 : 1]; }
  Sphere& a() { return spheres[0]; }
  const Sphere& a() const { return spheres[0]; }
  Sphere& b() { return spheres[1]; }
  const Sphere& b() const { return spheres[1]; }
};

// Start-up: the step, the radii, the box and both starting positions.
void applyStartupConstants(SimState& s);

// The batch run's snapshot of speeds, velocities, directions, positions and the frame.
void takeSnapshot(SimState& s);
void restoreSnapshot(SimState& s);

// stepCount, hitCountAB and the wall counters to 0, as every run starts.
void resetCounters(SimState& s);

} // namespace spherion
