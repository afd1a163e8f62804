#pragma once

#include "sim_state.h"

// Pixel geometry of the two drawing surfaces, fixed from their twip layout so that every
// machine runs the same simulation whatever its screen density.
namespace spherion::layout {

inline constexpr int kTwipsPerPixel = 15;

// A sunken surface loses this many pixels on each side to its frame.
inline constexpr int kSurfaceBorderPx = 2;

inline constexpr int kTraceSurfaceTwips = 6735; // picTrace, square
inline constexpr int kDrawSurfaceTwips = 5535;  // picDraw, square

constexpr int outerPixels(int twips)
{
  return twips / kTwipsPerPixel;
}
constexpr int innerPixels(int twips)
{
  return outerPixels(twips) - 2 * kSurfaceBorderPx;
}

// 449 px outside, 445 px inside: the box, -222.5 to +222.5, at one pixel per unit.
inline constexpr int kTraceInnerPx = innerPixels(kTraceSurfaceTwips);
inline constexpr double kTraceHalf = kBoxHalf;
static_assert(kTraceInnerPx == 2 * kBoxHalf, "the trace surface shows the whole box");

// 369 px outside, 365 px inside.
inline constexpr int kDrawInnerPx = innerPixels(kDrawSurfaceTwips);
inline constexpr double kDrawHalf = kDrawInnerPx / 2.0;

} // namespace spherion::layout
