#include "program_style.h"

#include "surface_layout.h"

#include <array>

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
  static constexpr std::array<QRgb, 16> palette = {
      0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xc0c0c0,
      0x808080, 0x0000ff, 0x00ff00, 0x00ffff, 0xff0000, 0xff00ff, 0xffff00, 0xffffff,
  };
  return QColor::fromRgb(palette[static_cast<std::size_t>(colour) & 15u]);
}

QColor inputBackground()
{
  return QColor(128, 255, 128);
}

} // namespace spherion::ui
