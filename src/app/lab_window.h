#pragma once

#include "restitution.h"
#include "run_pace.h"

#include <QWidget>

class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QVBoxLayout;

namespace spherion {

// The laboratory: what the program can do beside the elastic run it was made for. The
// restitution of the spheres and of the walls (a run's set-up, as a scenario's keys are), the
// pace of the animated run, and a group for the switches of what the pictures show. It shows
// what it is given and tells what the user changed; it keeps no state of its own.
class LabWindow final : public QWidget {
  Q_OBJECT

public:
  explicit LabWindow(QWidget* parent = nullptr);

  void showRestitution(const Restitution& restitution);
  void showPace(RunPace pace);
  // The coefficients may change only while no run holds the set-up.
  void setRestitutionEnabled(bool enabled);

  QDoubleSpinBox* sphereRestitution() const { return spheres_; }
  QDoubleSpinBox* wallRestitution() const { return walls_; }
  QComboBox* pace() const { return pace_; }
  // "View": the switches for what the trace picture and the collision view draw go here, one
  // under the other. The group stays out of sight while it holds none.
  QGroupBox* viewGroup() const { return view_; }
  void addViewSwitch(QWidget* control);
  void clearViewSwitches();

signals:
  // Each coefficient on its own, so that one typed leaves the other exactly as it was.
  void sphereRestitutionEdited(double e);
  void wallRestitutionEdited(double e);
  void paceChosen(RunPace pace);

private:
  QDoubleSpinBox* spheres_;
  QDoubleSpinBox* walls_;
  QComboBox* pace_;
  QGroupBox* view_;
  QVBoxLayout* viewSwitches_;
};

} // namespace spherion
