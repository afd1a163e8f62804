#include "focus_ring.h"

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>

namespace spherion::ui {

namespace {

// Inside the control's own rectangle, so nothing around it is drawn over and no layout moves.
void drawRing(const QStyleOption& option, QPainter& painter)
{
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(Qt::NoPen);
  const QColor colour = focusRingColour(option.palette);
  const QRect r = option.rect;
  const int w = FocusRingStyle::kRingWidth;
  // Four bands rather than a pen, whose width and corners depend on the painter's scale.
  painter.fillRect(QRect(r.left(), r.top(), r.width(), w), colour);
  painter.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), colour);
  painter.fillRect(QRect(r.left(), r.top() + w, w, r.height() - 2 * w), colour);
  painter.fillRect(QRect(r.right() - w + 1, r.top() + w, w, r.height() - 2 * w), colour);
  painter.restore();
}

} // namespace

FocusRingStyle::FocusRingStyle(QStyle* base) : QProxyStyle(base) {}

void FocusRingStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const
{
  QProxyStyle::drawPrimitive(element, option, painter, widget);
  if (!option || !painter || !(option->state & State_HasFocus))
    return;
  switch (element) {
  case PE_PanelLineEdit:
  case PE_PanelButtonCommand: drawRing(*option, *painter); break;
  // A check box's focus frame is around its caption; a push button's is ringed above.
  case PE_FrameFocusRect:
    if (!qobject_cast<const QPushButton*>(widget))
      drawRing(*option, *painter);
    break;
  default: break;
  }
}

QColor focusRingColour(const QPalette& palette)
{
  return palette.color(QPalette::Active, QPalette::Highlight).darker(170);
}

void installFocusRing()
{
  QApplication::setStyle(new FocusRingStyle(QStyleFactory::create(QApplication::style()->name())));
}

} // namespace spherion::ui
