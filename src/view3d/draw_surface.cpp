#include "draw_surface.h"

#include "surface_layout.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <optional>

namespace spherion {

namespace {

std::optional<ArrowKey> arrowOf(int key)
{
  switch (key) {
  case Qt::Key_Left: return ArrowKey::Left;
  case Qt::Key_Right: return ArrowKey::Right;
  case Qt::Key_Up: return ArrowKey::Up;
  case Qt::Key_Down: return ArrowKey::Down;
  default: return std::nullopt;
  }
}

} // namespace

QString keypadText(const QKeyEvent& event)
{
  if (!event.text().isEmpty())
    return event.text();
  switch (event.key()) {
  case Qt::Key_Up: return QStringLiteral("8");
  case Qt::Key_Down: return QStringLiteral("2");
  case Qt::Key_Left: return QStringLiteral("4");
  case Qt::Key_Right: return QStringLiteral("6");
  case Qt::Key_Home: return QStringLiteral("7");
  case Qt::Key_PageUp: return QStringLiteral("9");
  default: return QString();
  }
}

DrawSurface::DrawSurface(int innerSide, DrawSurfaceEvents& events, QWidget* parent)
    : QFrame(parent), canvas_(innerSide, innerSide), events_(events)
{
  // A plain panel has a fixed width whatever the style, so the inside stays exact.
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(layout::kSurfaceBorderPx);
  const int outer = innerSide + 2 * layout::kSurfaceBorderPx;
  setFixedSize(outer, outer);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  canvas_.setRefreshHook([this] { update(); });
}

void DrawSurface::paintEvent(QPaintEvent* event)
{
  QFrame::paintEvent(event);
  QPainter p(this);
  p.drawImage(contentsRect().topLeft(), canvas_.image());
}

void DrawSurface::mousePressEvent(QMouseEvent* event)
{
  // Any button switches the mode, except the right one once it opens the surface's menu:
  // asking for "Save picture…" must not also turn the scene under the mouse.
  if (event->button() == Qt::RightButton && contextMenuPolicy() == Qt::ActionsContextMenu) {
    QFrame::mousePressEvent(event);
    return;
  }
  event->accept();
  events_.switchNavigationMode();
}

void DrawSurface::mouseMoveEvent(QMouseEvent* event)
{
  event->accept();
  const QPointF inside = event->position() - QPointF(contentsRect().topLeft());
  events_.turnWithMouse(inside.x(), inside.y());
}

void DrawSurface::keyPressEvent(QKeyEvent* event)
{
  if (event->key() == Qt::Key_Space) {
    // Held down it would flip the mode back and forth.
    if (!event->isAutoRepeat())
      events_.switchNavigationMode();
    event->accept();
    return;
  }
  const std::optional<ArrowKey> arrow = arrowOf(event->key());
  const bool used =
      (arrow && events_.turnWithArrow(*arrow)) || events_.navigateWithKey(keypadText(*event));
  if (used)
    event->accept();
  else
    QFrame::keyPressEvent(event); // ignored: the window sees it
}

} // namespace spherion
