#include "program_icon.h"

#include <QString>

#include <array>

// Resources compiled into a static library stay out of the program unless something
// refers to them, and Q_INIT_RESOURCE must be used outside any namespace.
static void initAboutIcons()
{
  Q_INIT_RESOURCE(about_icons);
}

namespace spherion {

QIcon programIcon()
{
  static const bool registered = (initAboutIcons(), true);
  (void)registered;

  static constexpr std::array kSizes = {16, 24, 32, 48, 64, 128, 256};
  QIcon icon;
  for (const int size : kSizes) {
    icon.addFile(QStringLiteral(":/icons/spherion-%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

} // namespace spherion
