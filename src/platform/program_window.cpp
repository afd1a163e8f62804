#include "program_window.h"

#include "accessibility.h"
#include "program_style.h"
#include "window_place.h"

#include <QCloseEvent>

namespace spherion {

ProgramWindow::ProgramWindow(const QString& name, const QString& caption, const QRect& geometry)
    : QDialog(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
  // A window of its own, not a dialog of another, whatever its class.
  ui::setSpokenRole(this, ui::SpokenRole::Window);
  setObjectName(name);
  setWindowTitle(caption);
  setFont(ui::programFont());
  setSizeGripEnabled(false);
  setFixedSize(geometry.size());
  ui::placeWhenShown(this, geometry.topLeft());
}

void ProgramWindow::closeEvent(QCloseEvent* event)
{
  event->ignore();
  emit closeRequested();
}

void ProgramWindow::reject()
{
  // No window of this kind has a cancel button, and Esc must not close one behind the
  // user's back.
}

} // namespace spherion
