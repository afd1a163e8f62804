#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

namespace spherion {

// The colours of the standard 16-colour palette that the program draws and writes in.
enum class PaletteColour {
  Black = 0,
  Blue = 1,
  Green = 2,
  LightBlue = 9,
  LightGreen = 10,
  LightCyan = 11,
  LightRed = 12,
  LightMagenta = 13,
  Yellow = 14,
  BrightWhite = 15,
};

namespace ui {

// Window layouts are given in twips; 15 twips make one logical pixel, and Qt scales
// logical pixels on dense screens.
int px(int twips);
QRect twipRect(int left, int top, int width, int height);

// The program's font: a Japanese proportional Gothic, 9 points, bold.
QFont programFont();

QColor paletteColour(PaletteColour colour);

// Background of the input fields.
QColor inputBackground();

} // namespace ui
} // namespace spherion
