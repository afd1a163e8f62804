#pragma once

#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace spherion {

using FieldRow = std::array<QLineEdit*, 3>;

// The controls of the configuration window, as its layout creates them.
struct ConfigForm {
  QLineEdit* txtMA = nullptr;
  QLineEdit* txtMB = nullptr;
  QLineEdit* txtVA = nullptr;
  QLineEdit* txtVB = nullptr;
  FieldRow txtDA{}, txtDB{}, txtAA{}, txtAB{};
  FieldRow txtDN{}, txtDT{}, txtDC{}, txtAN{}, txtAT{}, txtAC{};
  QPushButton* cmdStart = nullptr;
  QPushButton* cmdQuit = nullptr;
  QPushButton* cmdVersion = nullptr;
  QPushButton* cmdHelp = nullptr;
  QPushButton* cmdSimulation = nullptr;
  QCheckBox* chkCS = nullptr;
};

// Lays out the five frames with their default texts, the five buttons and the check box.
// Array fields are named by element: "txtDA(0)" is row x.
ConfigForm buildConfigForm(QWidget* window);

// The read-outs as start-up shows them: the spheres' angles and the reference vectors' angles
// 0, the reference vectors' components 1.
void showStartReadOuts(const ConfigForm& form);

} // namespace spherion
