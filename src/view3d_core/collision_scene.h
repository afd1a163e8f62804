#pragma once

#include "mag_vector.h"
#include "wireframe_model.h"

#include <array>

namespace spherion {

// What the collision-situation view shows and how it is looked at: the two model copies,
// the axes, both spheres' paths around the impact, and the zoom and pan. Made with the view;
// the physics never sees it.
struct CollisionScene {
  WireframeModel model;
  double drawHalf = 0; // the centre of the drawing surface, in pixels from its edges

  double viewZoom = 0;                                // pixels per model unit
  double viewPanX = 0;                                // pixels, right
  double viewPanY = 0;                                // pixels, up
  MagVector modelOffsetB{};                           // centre of B's copy from A's, in model units
  std::array<MagVector, 3> axisX{}, axisY{}, axisZ{}; // points 1 and 2, slots 1 to 3
  // Point 1 the centre at the impact, 2 the far end of the line back toward where the step
  // began, 3 that of the line along the new direction; point 0 the way back to the start
  // of the step, slot 0 its length.
  std::array<MagVector, 4> pathA{}, pathB{};
  bool lastMouseValid = false; // a movement has been seen since the last press or capture
};

} // namespace spherion
