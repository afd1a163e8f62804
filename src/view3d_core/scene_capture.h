#pragma once

namespace spherion {

struct CollisionScene;
struct SimState;
struct StepResult;

// The radius of the sphere in the model file, in file units.
inline constexpr double kModelFileRadius = 100;
// Length of every path line, in model units.
inline constexpr double kPathLength = 150;
// Pixels per model unit right after a capture: a model of radius 50 shows 25 px wide.
inline constexpr double kCaptureZoom = 0.5;
// The axes stop this many pixels short of the surface's edges.
inline constexpr double kAxisMargin = 50;

// The speeds the view shows: before the impact (recorded by the step) and after it.
struct ImpactSpeeds {
  double beforeA = 0, beforeB = 0;
  double afterA = 0, afterB = 0;
};

// Builds the collision scene from the step that has just ended in a sphere-sphere
// collision and the state it left: resets the view (zoom, pan, no previous mouse position),
// lays out the axes for a surface of the given inner half width, places B's model copy where
// B touches A, and draws each sphere's path before and after the impact and its velocity
// arrow after it, to the trace picture's scale with the longest possible arrow kPathLength
// long. A's model copy
// keeps the orientation earlier viewings left it in. Returns the speeds to show.
//
// A sphere that did not move between the start of the step and the contact has no way it
// came from: the length of its way back stays 0, the "before" line collapses onto the
// centre, and the drawing leaves that line out.
ImpactSpeeds captureScene(CollisionScene& scene, const SimState& s, const StepResult& step,
                          double surfaceHalfWidth);

// Whether a path table has a "before" line worth drawing.
bool hasBeforeLine(const CollisionScene& scene, bool sphereA);

} // namespace spherion
