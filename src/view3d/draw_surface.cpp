#include "draw_surface.h"

#include "surface_layout.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace spherion {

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
  if (events_.navigateWithKey(event->text()))
    event->accept();
  else
    QFrame::keyPressEvent(event); // ignored: the window sees it
}

} // namespace spherion
