#pragma once

namespace spherion {

struct CollisionScene;

enum class Axis { X, Y, Z };

// A turn about one coordinate axis through the origin (the centre of A's model copy), by
// an angle in radians. With x right, y up and z toward the viewer, a positive turn about
// z is counter-clockwise on the screen.
struct Rotation {
  Rotation(Axis axis, double angle);
  void apply(double& x, double& y, double& z) const;

  Axis axis;
  double cosine;
  double sine;
};

// Turns every scene point in place: both model copies, the axes' end points and the path
// points 1 to 3 (point 0 and B's offset are not points of the scene).
void turnScene(CollisionScene& scene, const Rotation& r);
// Each point turned by `first` and then by `then`, in one pass.
void turnScene(CollisionScene& scene, const Rotation& first, const Rotation& then);

} // namespace spherion
