#pragma once

#include "trace_picture.h"
#include "trace_view_options.h"

#include <QImage>

namespace spherion {

struct SimState;

// Width of the arrows and of the centre of mass's ring, in pixels.
inline constexpr double kArrowWidth = 2;

// A blank drawing for the trace surface: 2 x traceHalf logical pixels square, stored at the
// given device pixel ratio so that dense screens get a sharp picture.
QImage makeTraceImage(double traceHalf, qreal devicePixelRatio);

// One frame of the animated run into `image` (logical pixels, origin top left): the box and
// both spheres as traceBox and traceDiscs give them, seen from the frame the options ask
// for, with their arrows, the centre of mass and a legend over them. The default options
// draw the plain picture.
void drawTrace(QImage& image, const SimState& s, const TraceViewOptions& options = {});

} // namespace spherion
