#pragma once

#include "palette.h"
#include "trace_view_options.h"

#include <QList>
#include <QString>

class QPainter;

namespace spherion {

// One row of the trace picture's legend: a sample of what it names, drawn in its colour, and
// the name in white.
struct TraceLegendRow {
  enum class Sample { Arrow, Ring, None };
  Sample sample = Sample::None;
  PaletteColour colour = PaletteColour::BrightWhite;
  QString text;
};

// What the options add to the picture, a row each; none for the default options.
QList<TraceLegendRow> traceLegend(const TraceViewOptions& options);

// The legend in the picture's top left corner, on black so that no box line runs through it.
void drawTraceLegend(QPainter& p, const TraceViewOptions& options);

} // namespace spherion
