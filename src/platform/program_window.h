#pragma once

#include <QDialog>
#include <QRect>

class QCloseEvent;

namespace spherion {

// A top-level window of the program with a fixed layout: a default button that Enter
// presses (why it is a dialog underneath), the program's font, a fixed size, a place kept
// on the screen (ui::placeWhenShown), and no way to vanish on its own. Esc does nothing,
// and a close through the window frame only reports closeRequested(); the owner decides
// what it means.
class ProgramWindow : public QDialog {
  Q_OBJECT

public:
  // geometry: the window's place on the screen and the size of its inside, in pixels.
  ProgramWindow(const QString& name, const QString& caption, const QRect& geometry);

signals:
  void closeRequested();

protected:
  void closeEvent(QCloseEvent* event) override;

public slots:
  void reject() override;
};

} // namespace spherion
