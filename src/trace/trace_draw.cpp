#include "trace_draw.h"

#include "program_style.h"
#include "sim_state.h"
#include "trace_legend.h"
#include "trace_overlay.h"
#include "trace_picture.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <cmath>

namespace spherion {

namespace {

// Coordinates name pixels. The aliased box lines land on the nearest device pixel, so a
// frame looks the same at any density without grey half-lit rows.
QPointF snapped(const SurfacePoint& point, qreal dpr)
{
  const auto snap = [dpr](double c) { return std::floor(c * dpr + 0.5) / dpr; };
  return {snap(point.x), snap(point.y)};
}

QPointF at(const SurfacePoint& point)
{
  return {point.x, point.y};
}

void startBox(QPainter& p)
{
  p.setPen(QPen(ui::paletteColour(kTraceLineColour), 1, Qt::DotLine));
  p.setBrush(Qt::NoBrush);
  p.setRenderHint(QPainter::Antialiasing, false);
}

void drawBoxLines(QPainter& p, const TraceBox& box, qreal dpr)
{
  for (const auto& corners : {box.farWall, box.midSection})
    p.drawRect(QRectF(snapped(corners[0], dpr), snapped(corners[1], dpr)));
  for (const auto& edge : box.edges)
    p.drawLine(snapped(edge[0], dpr), snapped(edge[1], dpr));
}

void drawBox(QPainter& p, double traceHalf, qreal dpr)
{
  startBox(p);
  drawBoxLines(p, traceBox(traceHalf), dpr);
}

// The box as the centre of mass sees it: moved, so its near wall leaves the surface's edge.
void drawMovingBox(QPainter& p, double traceHalf, const Vec3& shift, qreal dpr)
{
  startBox(p);
  const MovingTraceBox moving = shiftedTraceBox(traceHalf, shift);
  drawBoxLines(p, moving.box, dpr);
  p.drawRect(QRectF(snapped(moving.nearWall[0], dpr), snapped(moving.nearWall[1], dpr)));
}

// Smooth circles; the half-pixel shift puts a pixel coordinate at that pixel's centre.
void startSmooth(QPainter& p)
{
  p.setRenderHint(QPainter::Antialiasing, true);
  p.translate(0.5, 0.5);
}

void drawDiscs(QPainter& p, const std::array<TraceDisc, 2>& discs)
{
  p.setPen(QPen(ui::paletteColour(kTraceLineColour), 1, Qt::SolidLine));
  for (const TraceDisc& disc : discs) {
    p.setBrush(ui::paletteColour(disc.fill));
    p.drawEllipse(QPointF(disc.centre.x, disc.centre.y), disc.radius, disc.radius);
  }
}

// Smooth, kArrowWidth wide, with the barbs arrowBarbs gives; nothing for one shorter than half
// a pixel.
void drawArrow(QPainter& p, const SurfacePoint& tail, const SurfacePoint& tip, PaletteColour colour)
{
  if (std::hypot(tip.x - tail.x, tip.y - tail.y) < 0.5)
    return;
  p.setPen(
      QPen(ui::paletteColour(colour), kArrowWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  const auto barbs = arrowBarbs(tail, tip);
  QPainterPath path(at(tail));
  path.lineTo(at(tip));
  path.moveTo(at(barbs[0]));
  path.lineTo(at(tip));
  path.lineTo(at(barbs[1]));
  p.drawPath(path);
}

} // namespace

QImage makeTraceImage(double traceHalf, qreal devicePixelRatio)
{
  const int side = static_cast<int>(std::lround(2 * traceHalf * devicePixelRatio));
  QImage image(side, side, QImage::Format_RGB32);
  image.setDevicePixelRatio(devicePixelRatio);
  image.fill(Qt::black);
  return image;
}

void drawTrace(QImage& image, const SimState& s, const TraceViewOptions& options)
{
  image.fill(Qt::black);
  QPainter p(&image);
  const qreal dpr = image.devicePixelRatio();
  if (options.frame == TraceFrame::Box) {
    drawBox(p, s.traceHalf, dpr);
    startSmooth(p);
    drawDiscs(p, traceDiscs(s));
  } else {
    const Vec3 shift = frameShift(s, options.frame);
    drawMovingBox(p, s.traceHalf, shift, dpr);
    startSmooth(p);
    drawDiscs(p, shiftedTraceDiscs(s, shift));
  }
  if (options == TraceViewOptions{})
    return;

  // Over the spheres, so that an arrow shows where it leaves its own sphere.
  const TraceOverlay overlay = traceOverlay(s, options);
  for (const TraceArrow& arrow : overlay.arrows)
    drawArrow(p, arrow.tail, arrow.tip, arrow.colour);
  if (overlay.marker) {
    p.setPen(QPen(ui::paletteColour(kCentreOfMassColour), kArrowWidth));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(at(*overlay.marker), kCentreOfMassMarkerRadius, kCentreOfMassMarkerRadius);
  }
  p.translate(-0.5, -0.5);
  drawTraceLegend(p, options);
}

} // namespace spherion
