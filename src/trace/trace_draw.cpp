#include "trace_draw.h"

#include "program_style.h"
#include "sim_state.h"
#include "trace_picture.h"

#include <QPainter>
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

void drawBox(QPainter& p, double traceHalf, qreal dpr)
{
  p.setPen(QPen(ui::paletteColour(kTraceLineColour), 1, Qt::DotLine));
  p.setBrush(Qt::NoBrush);
  p.setRenderHint(QPainter::Antialiasing, false);
  const TraceBox box = traceBox(traceHalf);
  for (const auto& corners : {box.farWall, box.midSection})
    p.drawRect(QRectF(snapped(corners[0], dpr), snapped(corners[1], dpr)));
  for (const auto& edge : box.edges)
    p.drawLine(snapped(edge[0], dpr), snapped(edge[1], dpr));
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

void drawTrace(QImage& image, const SimState& s)
{
  image.fill(Qt::black);
  QPainter p(&image);
  drawBox(p, s.traceHalf, image.devicePixelRatio());

  // Smooth circles; the half-pixel shift puts a pixel coordinate at that pixel's centre.
  p.setRenderHint(QPainter::Antialiasing, true);
  p.translate(0.5, 0.5);
  p.setPen(QPen(ui::paletteColour(kTraceLineColour), 1, Qt::SolidLine));
  for (const TraceDisc& disc : traceDiscs(s)) {
    p.setBrush(ui::paletteColour(disc.fill));
    p.drawEllipse(QPointF(disc.centre.x, disc.centre.y), disc.radius, disc.radius);
  }
}

} // namespace spherion
