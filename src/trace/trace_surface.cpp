#include "trace_surface.h"

#include "surface_layout.h"
#include "trace_draw.h"

#include <QCoreApplication>
#include <QPainter>

namespace spherion {

TraceSurface::TraceSurface(int innerSide, QWidget* parent) : QFrame(parent), innerSide_(innerSide)
{
  // A plain panel has a fixed width whatever the style, so the inside stays exact.
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(layout::kSurfaceBorderPx);
  setFixedSize(innerSide + 2 * layout::kSurfaceBorderPx, innerSide + 2 * layout::kSurfaceBorderPx);
  setAttribute(Qt::WA_OpaquePaintEvent);
  ui::setSpokenRole(this, ui::SpokenRole::Picture);
  setAccessibleName(QCoreApplication::translate("TraceSurface", "sphere trace"));
  setAccessibleDescription(
      QCoreApplication::translate("TraceSurface", "the box, empty until a run starts"));
  // Tab reaches it after the buttons, so a screen reader can read where the spheres are.
  setFocusPolicy(Qt::TabFocus);
}

void TraceSurface::describe(const SimState& s)
{
  if (pace_.due())
    setAccessibleDescription(QString::fromStdString(describeTrace(s, words_)));
}

void TraceSurface::setDescriptionClock(ui::DescriptionPace::Clock clock)
{
  pace_ = ui::DescriptionPace(std::move(clock));
}

QImage& TraceSurface::prepareImage()
{
  const qreal dpr = devicePixelRatioF();
  if (image_.isNull() || image_.devicePixelRatio() != dpr)
    image_ = makeTraceImage(innerSide_ / 2.0, dpr);
  return image_;
}

const QImage& TraceSurface::image() const
{
  if (image_.isNull())
    image_ = makeTraceImage(innerSide_ / 2.0, devicePixelRatioF());
  return image_;
}

void TraceSurface::paintEvent(QPaintEvent* event)
{
  QFrame::paintEvent(event);
  QPainter p(this);
  p.drawImage(contentsRect().topLeft(), image());
}

} // namespace spherion
