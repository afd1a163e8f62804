#pragma once

#include "program_style.h"
#include "retained_canvas.h"

#include <QRect>

#include <climits>

namespace spherion::testing_support {

inline bool hasColour(const RetainedCanvas& c, int x, int y, PaletteColour colour)
{
  return c.image().pixel(x, y) == ui::paletteColour(colour).rgb();
}

inline bool isWhite(const RetainedCanvas& c, int x, int y)
{
  return c.image().pixel(x, y) == QColor(Qt::white).rgb();
}

inline int countColour(const RetainedCanvas& c, PaletteColour colour)
{
  int n = 0;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x)
      n += hasColour(c, x, y, colour);
  return n;
}

// The smallest rectangle holding every pixel of the colour, leaving out the given columns
// and rows (where other lines of the same colour run).
inline QRect colourBounds(const RetainedCanvas& c, PaletteColour colour,
                          int skipColumnsFrom = INT_MAX, int skipColumnsTo = INT_MIN)
{
  QRect box;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x)
      if ((x < skipColumnsFrom || x > skipColumnsTo) && hasColour(c, x, y, colour))
        box |= QRect(x, y, 1, 1);
  return box;
}

} // namespace spherion::testing_support
