#pragma once

namespace spherion {

struct Segment {
  double x1, y1, x2, y2;
};

struct ClipBox {
  double left, top, right, bottom;
};

// Cuts a line to the part inside the box; false when nothing of it is inside or an end is
// not a finite number. A zoomed-in view puts ends far outside the surface, and the
// painter should not have to rasterise lines thousands of pixels long to show a few.
bool clipSegment(Segment& s, const ClipBox& box);

} // namespace spherion
