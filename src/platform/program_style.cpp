#include "program_style.h"

#include "surface_layout.h"

namespace spherion::ui {

int px(int twips)
{
  return twips / layout::kTwipsPerPixel;
}

QRect twipRect(int left, int top, int width, int height)
{
  return QRect(px(left), px(top), px(width), px(height));
}

QFont programFont()
{
  QFont font;
  // The first family is the Windows original; the others are metrically close Gothic
  // faces that Linux desktops ship, tried in order.
  font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                    QStringLiteral("IPAPGothic"), QStringLiteral("IPAexGothic"),
                    QStringLiteral("Noto Sans CJK JP"), QStringLiteral("VL PGothic")});
  font.setPointSize(9);
  font.setBold(true);
  return font;
}

QColor paletteColour(PaletteColour colour)
{
  return QColor::fromRgb(paletteRgb(colour));
}

QColor inputBackground()
{
  return QColor(128, 255, 128);
}

} // namespace spherion::ui
