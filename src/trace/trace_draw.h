#pragma once

#include <QImage>

namespace spherion {

struct SimState;

// A blank drawing for the trace surface: 2 x traceHalf logical pixels square, stored at the
// given device pixel ratio so that dense screens get a sharp picture.
QImage makeTraceImage(double traceHalf, qreal devicePixelRatio);

// The central perspective of the trace view, seen from the +z side: a point at depth z is
// scaled about the centre by this, 1 at the near wall (its square is the surface's edge),
// 0.75 mid-box and 0.5 at the far wall.
double perspectiveScale(double traceHalf, double z);

// One frame of the animated run into `image` (logical pixels, origin top left): the box as
// a dotted white wireframe in central perspective and both spheres as filled circles,
// sized and placed by depth and coloured by what the last step did to them.
void drawTrace(QImage& image, const SimState& s);

} // namespace spherion
