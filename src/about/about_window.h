#pragma once

#include "sys_info.h"

#include <QDialog>
#include <QLine>

class QLabel;
class QPushButton;

namespace spherion {

// frmAbout: the program's icon, title, version line, description and disclaimer, with
// "OK" and a button that starts the system information tool. Not modal, and apart from the
// other windows' buttons: it may stay open through runs. "OK", Esc, Enter and the frame's
// close all ask its owner to close it (closeRequested).
class AboutWindow final : public QDialog {
  Q_OBJECT

public:
  AboutWindow(const SysInfoServices& services, QWidget* owner);

  // The etched separator, Line1(1) grey and Line1(0) white, in window pixels.
  static QLine greyLine();
  static QLine whiteLine();

signals:
  void closeRequested();

public slots:
  // Esc presses "OK", as the cancel button.
  void reject() override;

protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private slots:
  void startSystemInformation();

private:
  void buildControls();
  // The caption, the title and the version line, from the program's own version.
  void showTitleAndVersion();

  SysInfoServices services_;
  QLabel* picIcon_ = nullptr;
  QLabel* lblTitle_ = nullptr;
  QLabel* lblVersion_ = nullptr;
  QLabel* lblDescription_ = nullptr;
  QLabel* lblDisclaimer_ = nullptr;
  QPushButton* cmdOK_ = nullptr;
  QPushButton* cmdSysInfo_ = nullptr;
};

} // namespace spherion
