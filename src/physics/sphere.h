#pragma once

#include "pixels.h"
#include "vec3.h"

#include <cstdint>

namespace spherion {

enum class SphereId { A, B };
inline constexpr const char* sphereName(SphereId id)
{
  return id == SphereId::A ? "A" : "B";
}

// Where a sphere is and how it moves: what a batch run's snapshot holds of it.
struct SphereMotion {
  PixelPoint position{};
  double speed = 0;
  Vec3 velocity{}; // speed times direction, as the set-up computes it
  Vec3 direction{};
  double directionLength = 0; // as the set-up left it: 1, or 0 for a sphere at rest
};

// Reflections from the walls of each axis. Wider than the 16 bits a batch run needs: an
// animated run has no step limit.
using WallCounts = Xyz<std::int64_t>;

// One sphere of a run.
struct Sphere : SphereMotion {
  double mass = 0;
  Pixels radius = 0;
  WallCounts wallHits{};
  bool zWallFlag = false; // reflected from a z wall in the last animated step
};

} // namespace spherion
