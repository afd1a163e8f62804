#pragma once

#include "trace_picture.h"

#include <QImage>

namespace spherion {

struct SimState;

// A blank drawing for the trace surface: 2 x traceHalf logical pixels square, stored at the
// given device pixel ratio so that dense screens get a sharp picture.
QImage makeTraceImage(double traceHalf, qreal devicePixelRatio);

// One frame of the animated run into `image` (logical pixels, origin top left): the box and
// both spheres as traceBox and traceDiscs give them.
void drawTrace(QImage& image, const SimState& s);

} // namespace spherion
