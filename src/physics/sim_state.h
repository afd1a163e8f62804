#pragma once

#include "mag_vector.h"

#include <array>
#include <cstdint>

namespace spherion {

// Half the side of the box. Positions and radii are pixels of the trace surface, which shows
// the box at one pixel per unit, so the surface's layout is made to this size.
inline constexpr double kBoxHalf = 222.5;

// The moving part of the state: what a batch run's snapshot holds and writes back.
struct Motion {
  MagVector velA{}, velB{};
  MagVector dirA{}, dirB{};
  MagVector posA{}, posB{};
  MagVector vecN{}, vecC{}, vecT{}; // frame of the last sphere-sphere collision
};

// What a run knows about the two spheres and the box. One instance, owned by whoever drives
// it (the application, the batch tool, a test) and handed by reference. The motion is a base
// so that its fields read like the others and the snapshot is one copy.
struct SimState : Motion {
  // Constants fixed at start-up.
  double PI = 0;
  double timeStep = 0;
  double radiusA = 0;
  double radiusB = 0;
  double traceHalf = 0; // the box spans -traceHalf to +traceHalf on every axis

  double massA = 0;
  double massB = 0;

  // Wider than the 16 bits the counters need for a batch run: an animated run has no
  // step limit, and 32767 steps pass in under an hour.
  std::int64_t stepCount = 0;
  std::int64_t hitCountAB = 0;
  std::array<std::int64_t, 4> wallHitsA{}, wallHitsB{}; // slots 1 to 3: x, y, z

  // Taken when a batch run starts and written back when its status window closes.
  Motion saved;

  bool hitFlagAB = false;  // the last animated step ended in a sphere-sphere collision
  bool zWallFlagA = false; // A was reflected from a z wall in the last animated step
  bool zWallFlagB = false;
};

// Start-up: pi, the step, the radii, the box and both starting positions.
void applyStartupConstants(SimState& s);

// The batch run's snapshot of speeds, velocities, directions, positions and the frame.
inline void takeSnapshot(SimState& s)
{
  s.saved = static_cast<const Motion&>(s);
}
inline void restoreSnapshot(SimState& s)
{
  static_cast<Motion&>(s) = s.saved;
}

// stepCount, hitCountAB and the wall counters to 0, as every run starts.
void resetCounters(SimState& s);

} // namespace spherion
