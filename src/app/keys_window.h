#pragma once

#include <QDialog>

namespace spherion {

// Every key and shortcut of the program, and what the mouse does, in the user's language;
// opened with F1 or from the configuration window's background menu.
class KeysWindow final : public QDialog {
  Q_OBJECT

public:
  explicit KeysWindow(QWidget* parent);

  // The list as the window shows it: one row a key, the key then what it does.
  static QList<QPair<QString, QString>> rows();
};

} // namespace spherion
