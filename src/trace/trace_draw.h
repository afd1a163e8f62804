#pragma once

#include <QImage>

namespace spherion {

struct SimState;

// A blank drawing for the trace surface: 2 x traceHalf logical pixels square, stored at the
// given device pixel ratio so that dense screens get a sharp picture.
QImage makeTraceImage(double traceHalf, qreal devicePixelRatio);

// One frame of the animated run into `image` (logical pixels, origin top left): the box as
// a dotted white wireframe in central perspective and both spheres as filled circles,
// sized and placed by depth and coloured by what the last step did to them.
void T_Draw(QImage& image, const SimState& s);

} // namespace spherion
