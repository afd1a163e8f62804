/*
 * Builds the legend of the trace picture from the view options and paints it. traceLegend turns
 * the options into rows in a fixed order: the two sphere arrows, then the centre-of-mass ring and,
 * in the box frame only, its arrow, then a note for the centre-of-mass frame. drawTraceLegend asks
 * traceLegend for those rows and sizes a black block from the widest text and the font's line
 * height. It then draws each row's sample in that row's colour, followed by its text in the trace
 * line colour.
 */
#include "trace_legend.h"

#include "program_style.h"
#include "trace_overlay.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace spherion {

namespace {

// Spacing in logical pixels: the margin around the block, the width of the sample column, and the
// gap before the text.
constexpr int kMargin = 6;
constexpr int kSampleWidth = 18;
constexpr int kGap = 6;

} // namespace

QList<TraceLegendRow> traceLegend(const TraceViewOptions& options)
{
  using Sample = TraceLegendRow::Sample;
  QList<TraceLegendRow> rows;
  // Velocity and momentum share the same rows and colours; only the words change with the kind of
  // arrow.
  const bool momentum = options.arrows == TraceArrows::Momentum;
  if (options.arrows != TraceArrows::None) {
    rows.append({Sample::Arrow, PaletteColour::LightBlue,
                 momentum ? QCoreApplication::translate("TraceLegend", "momentum of A")
                          : QCoreApplication::translate("TraceLegend", "velocity of A")});
    rows.append({Sample::Arrow, PaletteColour::LightRed,
                 momentum ? QCoreApplication::translate("TraceLegend", "momentum of B")
                          : QCoreApplication::translate("TraceLegend", "velocity of B")});
  }
  if (options.centreOfMass) {
    rows.append({Sample::Ring, kCentreOfMassColour,
                 QCoreApplication::translate("TraceLegend", "centre of mass")});
    // In the centre-of-mass frame that point is at rest, so its arrow row is left out there.
    if (options.frame == TraceFrame::Box)
      rows.append({Sample::Arrow, kCentreOfMassColour,
                   momentum ? QCoreApplication::translate("TraceLegend", "total momentum")
                            : QCoreApplication::translate("TraceLegend",
                                                          "velocity of the centre of mass")});
  }
  // This row has no sample; it only names the frame the picture is drawn in.
  if (options.frame == TraceFrame::CentreOfMass)
    rows.append({Sample::None, kTraceLineColour,
                 QCoreApplication::translate("TraceLegend", "seen from the centre of mass")});
  return rows;
}

void drawTraceLegend(QPainter& p, const TraceViewOptions& options)
{
  const QList<TraceLegendRow> rows = traceLegend(options);
  if (rows.isEmpty())
    return;
  QFont font = ui::programFont();
  font.setBold(false);
  p.setFont(font);
  const QFontMetrics metrics(font);
  const int line = metrics.height();
  int textWidth = 0;
  for (const TraceLegendRow& row : rows)
    textWidth = std::max(textWidth, metrics.horizontalAdvance(row.text));
  // Example: with two rows, a line height of 16 and a widest text of 100 px, the block is
  // 6+6+18+6+100 = 136 px wide and 12+32 = 44 px high.
  const QRect area(0, 0, 2 * kMargin + kSampleWidth + kGap + textWidth,
                   2 * kMargin + line * static_cast<int>(rows.size()));
  p.setRenderHint(QPainter::Antialiasing, true);
  p.fillRect(area, Qt::black);

  int top = kMargin;
  for (const TraceLegendRow& row : rows) {
    const QColor colour = ui::paletteColour(row.colour);
    // Each sample is centred on its row's line; the first row starts one margin below the top.
    const double middle = top + line / 2.0;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (row.sample == TraceLegendRow::Sample::Arrow) {
      const QPointF tip(kMargin + kSampleWidth, middle);
      p.drawLine(QPointF(kMargin, middle), tip);
      // The arrowhead is two strokes, each 5 px back from the tip and 3 px to one side.
      p.drawPolyline(QList<QPointF>{tip + QPointF(-5, -3), tip, tip + QPointF(-5, 3)});
    } else if (row.sample == TraceLegendRow::Sample::Ring) {
      p.drawEllipse(QPointF(kMargin + kSampleWidth / 2.0, middle), kCentreOfMassMarkerRadius,
                    kCentreOfMassMarkerRadius);
    }
    // White words: the palette's pure blue is too dark to read on black.
    p.setPen(ui::paletteColour(kTraceLineColour));
    // The text column starts after the sample and the gap; its box is the widest text plus one
    // pixel, vertically centred in the row.
    p.drawText(QRectF(kMargin + kSampleWidth + kGap, top, textWidth + 1, line),
               Qt::AlignLeft | Qt::AlignVCenter, row.text);
    top += line;
  }
}

} // namespace spherion
