// What the trace tests look for in a drawn frame: pixels by drawing coordinate, discs by
// their perspective, in the palette's colours.
#pragma once

#include "program_style.h"
#include "sim_state.h"
#include "trace_draw.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

// Readable colours in failure messages.
inline void PrintTo(const QColor& c, std::ostream* os)
{
  *os << c.name().toStdString();
}

namespace spherion::test {

inline constexpr PaletteColour kBlack = PaletteColour::Black, kLightBlue = PaletteColour::LightBlue,
                               kLightCyan = PaletteColour::LightCyan,
                               kLightRed = PaletteColour::LightRed, kYellow = PaletteColour::Yellow,
                               kWhite = PaletteColour::BrightWhite;

inline SimState startState()
{
  SimState s;
  applyStartupConstants(s);
  return s;
}

inline QImage render(const SimState& s, qreal dpr = 1)
{
  QImage image = makeTraceImage(s.traceHalf, dpr);
  drawTrace(image, s);
  return image;
}

// The colour of the pixel that a drawing coordinate names (pixel x covers x to x + 1).
inline QColor colourAt(const QImage& image, double x, double y)
{
  const qreal dpr = image.devicePixelRatio();
  return QColor(image.pixel(static_cast<int>(std::floor((x + 0.5) * dpr)),
                            static_cast<int>(std::floor((y + 0.5) * dpr))));
}

inline QColor palette(PaletteColour colour)
{
  return ui::paletteColour(colour);
}

// Perspective written out on its own terms: s = (z + 3T) / (4T).
struct Expected {
  double cx, cy, r;
};
inline Expected expectedDisc(double T, const PixelPoint& p, double radius)
{
  const double f = (p.z + 3 * T) / (4 * T);
  return {T + p.x * f, T - p.y * f, radius * f};
}

// Fill inside, black outside, and a white outline between, in eight directions. The
// samples keep 2 px from the outline so that smoothed edges never decide. Spheres in
// contact cover each other's surroundings; then only the inside is checked.
enum class Surroundings { Check, Skip };
inline void expectDisc(const QImage& image, const Expected& d, PaletteColour fill,
                       Surroundings around = Surroundings::Check)
{
  SCOPED_TRACE(::testing::Message() << "disc at " << d.cx << ", " << d.cy << " r " << d.r);
  EXPECT_EQ(colourAt(image, d.cx, d.cy), palette(fill));
  for (int i = 0; i < 8; ++i) {
    const double a = i * std::atan(1.0);
    const double dx = std::cos(a), dy = std::sin(a);
    EXPECT_EQ(colourAt(image, d.cx + dx * (d.r - 2), d.cy + dy * (d.r - 2)), palette(fill))
        << "inside, direction " << i;
    if (around == Surroundings::Check) {
      EXPECT_EQ(colourAt(image, d.cx + dx * (d.r + 2), d.cy + dy * (d.r + 2)), palette(kBlack))
          << "outside, direction " << i;
    }
  }
  // The outline on the horizontal: near the rim some pixel is at least half white whatever
  // the fill (blue, red, cyan and yellow each lack one channel, black all three). A rim
  // that falls between two pixels shares its white between them.
  int brightest = 0;
  for (double t = d.r - 1; t <= d.r + 1; t += 0.5) {
    const QColor c = colourAt(image, d.cx + t, d.cy);
    brightest = std::max(brightest, std::min({c.red(), c.green(), c.blue()}));
  }
  EXPECT_GE(brightest, 112) << "white outline";
}

} // namespace spherion::test
