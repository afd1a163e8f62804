#include "trace_draw.h"

#include "program_style.h"
#include "sim_state.h"

#include <QPainter>
#include <QPen>

#include <cmath>

namespace spherion {

namespace {

constexpr PaletteColour kLightBlue = PaletteColour::LightBlue;
constexpr PaletteColour kLightCyan = PaletteColour::LightCyan;
constexpr PaletteColour kLightRed = PaletteColour::LightRed;
constexpr PaletteColour kYellow = PaletteColour::Yellow;
constexpr PaletteColour kBrightWhite = PaletteColour::BrightWhite;

struct Disc {
  QPointF centre;
  double radius = 0;
  PaletteColour colour = PaletteColour::Black;
};

Disc sphereDisc(const SimState& s, const Sphere& sphere, PaletteColour colour)
{
  const PixelPoint& pos = sphere.position;
  const double f = perspectiveScale(s.traceHalf, pos.z);
  return {QPointF(s.traceHalf + pos.x * f, s.traceHalf - pos.y * f), sphere.radius * f, colour};
}

// Coordinates name pixels. The aliased box lines land on the nearest device pixel, so a
// frame looks the same at any density without grey half-lit rows.
double snap(double c, qreal dpr)
{
  return std::floor(c * dpr + 0.5) / dpr;
}

void drawBox(QPainter& p, double T, qreal dpr)
{
  QPen pen(ui::paletteColour(kBrightWhite), 1, Qt::DotLine);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.setRenderHint(QPainter::Antialiasing, false);
  auto pt = [T, dpr](double fx, double fy) {
    return QPointF(snap(fx * T, dpr), snap(fy * T, dpr));
  };
  p.drawRect(QRectF(pt(0.5, 0.5), pt(1.5, 1.5)));     // far wall
  p.drawRect(QRectF(pt(0.25, 0.25), pt(1.75, 1.75))); // section at z = 0
  // The edges along z, from the corners of the near wall (the surface's own corners).
  p.drawLine(pt(0, 0), pt(0.5, 0.5));
  p.drawLine(pt(0, 2), pt(0.5, 1.5));
  p.drawLine(pt(2, 0), pt(1.5, 0.5));
  p.drawLine(pt(2, 2), pt(1.5, 1.5));
}

void drawDisc(QPainter& p, const Disc& d)
{
  p.setBrush(ui::paletteColour(d.colour));
  p.drawEllipse(d.centre, d.radius, d.radius);
}

} // namespace

double perspectiveScale(double traceHalf, double z)
{
  const double depthOrigin = traceHalf * -3;
  const double depthSpan = traceHalf * 4;
  return (z - depthOrigin) / depthSpan;
}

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

  PaletteColour colourA = s.a().zWallFlag ? kLightCyan : kLightBlue;
  PaletteColour colourB = s.b().zWallFlag ? kLightCyan : kLightRed;
  if (s.hitFlagAB)
    colourA = colourB = kYellow;

  const Disc a = sphereDisc(s, s.a(), colourA);
  const Disc b = sphereDisc(s, s.b(), colourB);

  // Smooth circles; the half-pixel shift puts a pixel coordinate at that pixel's centre.
  p.setRenderHint(QPainter::Antialiasing, true);
  p.translate(0.5, 0.5);
  p.setPen(QPen(ui::paletteColour(kBrightWhite), 1, Qt::SolidLine));
  // The farther sphere first; at equal depth B covers A.
  if (s.a().position.z <= s.b().position.z) {
    drawDisc(p, a);
    drawDisc(p, b);
  } else {
    drawDisc(p, b);
    drawDisc(p, a);
  }
}

} // namespace spherion
