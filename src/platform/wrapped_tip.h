#pragma once

class QWidget;

namespace spherion::ui {

// The widget's tooltip is shown wrapped to a few lines: Qt shows a plain tip on one line, as
// wide as the text, however long. toolTip() keeps the text as it was set.
void wrapToolTip(QWidget* widget);

} // namespace spherion::ui
