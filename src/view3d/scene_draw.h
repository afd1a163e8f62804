#pragma once

namespace spherion {

struct CollisionScene;
class RetainedCanvas;
class WireframeRenderer;

// Palette colours of the collision scene.
namespace scene_colour {
inline constexpr int kModelA = 9;   // light blue
inline constexpr int kModelB = 12;  // light red
inline constexpr int kAxisX = 10;   // light green
inline constexpr int kAxisY = 9;    // light blue
inline constexpr int kAxisZ = 12;   // light red
inline constexpr int kBeforeA = 11; // light cyan
inline constexpr int kBeforeB = 13; // light magenta
inline constexpr int kAfterA = 9;   // light blue
inline constexpr int kAfterB = 12;  // light red
} // namespace scene_colour

// Line widths of the scene, in pixels.
inline constexpr int kThinLine = 1;
inline constexpr int kPathLine = 2;

// Draws the whole collision scene: the farther model copy first, then the nearer one over
// it, the axes (centred, at their own length whatever the zoom and pan) and the four path
// lines, then shows it.
void drawCollisionScene(const CollisionScene& scene, WireframeRenderer& renderer,
                        RetainedCanvas& picDraw);

} // namespace spherion
