#pragma once

#include "palette.h"

#include <QColor>
#include <QFont>
#include <QRect>

namespace spherion {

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
