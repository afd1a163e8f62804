#include "program_icon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <array>
#include <map>

// Resources compiled into a static library stay out of the program unless something
// refers to them, and Q_INIT_RESOURCE must be used outside any namespace.
static void initAboutIcons()
{
  Q_INIT_RESOURCE(about_icons);
}

namespace spherion {

namespace {

constexpr std::array kSizes = {16, 24, 32, 48, 64, 128, 256};

QString iconFile(int size)
{
  return QStringLiteral(":/icons/spherion-%1.png").arg(size);
}

// Decodes a rendering only when it is first drawn: Qt's own engine decodes every file as
// it is added, which made up a seventh of the program's start-up.
class LazyProgramIconEngine final : public QIconEngine {
public:
  QIconEngine* clone() const override { return new LazyProgramIconEngine(*this); }

  QString key() const override { return QStringLiteral("spherion-lazy-png"); }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
  {
    QList<QSize> sizes;
    for (const int size : kSizes)
      sizes << QSize(size, size);
    return sizes;
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
  {
    const int side = std::min({size.width(), size.height(), kSizes.back()});
    return QSize(side, side);
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
  {
    const QSize side = actualSize(size, mode, state);
    if (side.isEmpty())
      return {};
    QPixmap pixmap = rendering(side.width());
    if (pixmap.size() != side)
      pixmap = pixmap.scaled(side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
      QStyleOption option;
      option.palette = QApplication::palette();
      pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
    }
    return pixmap;
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
  {
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
  }

private:
  // The smallest rendering at least `side` pixels wide, so that it is only ever scaled down.
  QPixmap rendering(int side)
  {
    const auto found = std::find_if(kSizes.begin(), kSizes.end(), [&](int s) { return s >= side; });
    const int size = found == kSizes.end() ? kSizes.back() : *found;
    QPixmap& decoded = decoded_[size];
    if (decoded.isNull())
      decoded.load(iconFile(size));
    return decoded;
  }

  std::map<int, QPixmap> decoded_;
};

} // namespace

QIcon programIcon()
{
  static const bool registered = (initAboutIcons(), true);
  (void)registered;
  return QIcon(new LazyProgramIconEngine);
}

} // namespace spherion
