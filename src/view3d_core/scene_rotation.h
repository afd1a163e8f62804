#pragma once

#include "vec3.h"

namespace spherion {

struct CollisionScene;

// A turn about one coordinate axis through the origin (the centre of A's model copy), by
// an angle in radians. With x right, y up and z toward the viewer, a positive turn about
// z is counter-clockwise on the screen.
struct Rotation {
  Rotation(Axis axis, double angle);
  void apply(double& x, double& y, double& z) const;
  void apply(Vec3& p) const { apply(p.x, p.y, p.z); }

  Axis axis;
  double cosine;
  double sine;
};

// Turns every scene point in place: both model copies, the axes' ends and the path's centre,
// line ends and arrow tip (its way back and B's offset are not points of the scene).
void turnScene(CollisionScene& scene, const Rotation& r);
// Each point turned by `first` and then by `then`, in one pass.
void turnScene(CollisionScene& scene, const Rotation& first, const Rotation& then);

} // namespace spherion
