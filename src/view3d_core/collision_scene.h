#pragma once

#include "vec3.h"
#include "wireframe_model.h"

namespace spherion {

// An axis line's two ends, in model units.
struct AxisLine {
  Vec3 from{}, to{};
  friend bool operator==(const AxisLine&, const AxisLine&) = default;
};

// One sphere's path around the impact, in model units.
struct ScenePath {
  Vec3 back{};           // the way back to where the step began (not a point of the scene)
  double backLength = 0; // its length; 0 for a sphere that did not move
  Vec3 centre{};         // the centre at the impact
  Vec3 beforeEnd{};      // far end of the line back toward where the step began
  Vec3 afterEnd{};       // far end of the line along the new direction
  Vec3 velocityEnd{};    // tip of the velocity arrow after the impact (collision_arrows.h)
  friend bool operator==(const ScenePath&, const ScenePath&) = default;
};

// What the collision-situation view shows and how it is looked at: the two model copies,
// the axes, both spheres' paths around the impact, and the zoom and pan. Made with the view;
// the physics never sees it.
struct CollisionScene {
  WireframeModel model;
  double drawHalf = 0; // the centre of the drawing surface, in pixels from its edges

  double viewZoom = 0; // pixels per model unit
  double viewPanX = 0; // pixels, right
  double viewPanY = 0; // pixels, up
  Vec3 modelOffsetB{}; // centre of B's copy from A's, in model units
  // B's centre at the impact from A's along the box's axes, in the box's units (those of the
  // status window's coordinates); turning the view leaves it as it is.
  Vec3 contactFromA{};
  AxisLine axisX, axisY, axisZ;
  ScenePath pathA, pathB;
  bool lastMouseValid = false; // a movement has been seen since the last press or capture
  bool showVelocity = false;   // the velocity arrows drawn; the trace window's view decides
};

} // namespace spherion
