#pragma once

#include "program_style.h"

namespace spherion {

struct CollisionScene;
class RetainedCanvas;
class WireframeRenderer;

// Palette colours of the collision scene.
namespace scene_colour {
inline constexpr PaletteColour kModelA = PaletteColour::LightBlue;
inline constexpr PaletteColour kModelB = PaletteColour::LightRed;
inline constexpr PaletteColour kAxisX = PaletteColour::LightGreen;
inline constexpr PaletteColour kAxisY = PaletteColour::LightBlue;
inline constexpr PaletteColour kAxisZ = PaletteColour::LightRed;
inline constexpr PaletteColour kBeforeA = PaletteColour::LightCyan;
inline constexpr PaletteColour kBeforeB = PaletteColour::LightMagenta;
inline constexpr PaletteColour kAfterA = PaletteColour::LightBlue;
inline constexpr PaletteColour kAfterB = PaletteColour::LightRed;
inline constexpr PaletteColour kVelocityA = PaletteColour::Blue;
inline constexpr PaletteColour kVelocityB = PaletteColour::Red;
} // namespace scene_colour

// Line widths of the scene, in pixels.
inline constexpr int kThinLine = 1;
inline constexpr int kPathLine = 2;

// Draws the whole collision scene: the farther model copy first, then the nearer one over
// it, the axes (centred, at their own length whatever the zoom and pan), the four path
// lines and, when the scene asks, the velocity arrows, then shows it.
void drawCollisionScene(const CollisionScene& scene, WireframeRenderer& renderer,
                        RetainedCanvas& picDraw);

} // namespace spherion
