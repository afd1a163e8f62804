#include "wrapped_tip.h"

#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace spherion::ui {

namespace {

// Qt wraps a rich-text tip; as a paragraph, the text itself shows unchanged.
class WrappedTip : public QObject {
public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override
  {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() != QEvent::ToolTip || !widget || widget->toolTip().isEmpty())
      return false;
    const auto* help = static_cast<QHelpEvent*>(event);
    QToolTip::showText(help->globalPos(),
                       QStringLiteral("<p>%1</p>").arg(widget->toolTip().toHtmlEscaped()), widget);
    return true;
  }
};

} // namespace

void wrapToolTip(QWidget* widget)
{
  widget->installEventFilter(new WrappedTip(widget));
}

} // namespace spherion::ui
