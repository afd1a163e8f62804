/*
 * Builds the laboratory window: two restitution spin boxes, a pace combo box, and a "View" group
 * that starts hidden and that others fill with controls. Updates made by code go through the show
 * methods, which block signals, so only the user's own edits emit sphereRestitutionEdited,
 * wallRestitutionEdited or paceChosen.
 */
#include "lab_window.h"

#include "accessibility.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace spherion {

namespace {

QDoubleSpinBox* coefficientBox(QWidget* parent, const QString& name)
{
  auto* box = new QDoubleSpinBox(parent);
  box->setObjectName(name);
  // Ranges from 0 to 1 and starts at 1, so a fresh window shows elastic collisions until
  // showRestitution says otherwise.
  box->setRange(0, 1);
  box->setDecimals(3);
  box->setSingleStep(0.05);
  box->setValue(1);
  return box;
}

} // namespace

LabWindow::LabWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
  setObjectName(QStringLiteral("frmLab"));
  setWindowTitle(tr("Spherion Laboratory"));
  ui::setSpokenRole(this, ui::SpokenRole::Window);
  auto* column = new QVBoxLayout(this);

  auto* restitution = new QGroupBox(tr("Restitution"), this);
  restitution->setObjectName(QStringLiteral("fraRestitution"));
  auto* coefficients = new QFormLayout(restitution);
  spheres_ = coefficientBox(restitution, QStringLiteral("spnRestitution"));
  walls_ = coefficientBox(restitution, QStringLiteral("spnWallRestitution"));
  coefficients->addRow(tr("Sphere against sphere:"), spheres_);
  coefficients->addRow(tr("Sphere against a wall:"), walls_);
  auto* meaning = new QLabel(tr("1 is elastic: the speed along the line of impact comes back "
                                "whole. 0 keeps none of it. Set before a run starts."),
                             restitution);
  meaning->setWordWrap(true);
  coefficients->addRow(meaning);
  column->addWidget(restitution);

  auto* pace = new QGroupBox(tr("Pace of the animated run"), this);
  pace->setObjectName(QStringLiteral("fraPace"));
  auto* paceForm = new QFormLayout(pace);
  pace_ = new QComboBox(pace);
  pace_->setObjectName(QStringLiteral("cboPace"));
  for (RunPace p : kRunPaces)
    pace_->addItem(tr("%1×").arg(paceFactor(p)));
  paceForm->addRow(tr("Steps shown at:"), pace_);
  auto* step = new QLabel(tr("While the run is paused, the full stop (.) in the trace window "
                             "takes one step. The pace never changes the results."),
                          pace);
  step->setWordWrap(true);
  paceForm->addRow(step);
  column->addWidget(pace);

  view_ = new QGroupBox(tr("View"), this);
  view_->setObjectName(QStringLiteral("fraView"));
  viewSwitches_ = new QVBoxLayout(view_);
  view_->hide();
  column->addWidget(view_);
  column->addStretch();

  // This runs before the connections are made, and blocks signals anyway, so the start-up choice
  // emits nothing.
  showPace(RunPace::Normal);
  connect(spheres_, &QDoubleSpinBox::valueChanged, this, &LabWindow::sphereRestitutionEdited);
  connect(walls_, &QDoubleSpinBox::valueChanged, this, &LabWindow::wallRestitutionEdited);
  // activated fires only on a user choice, even when the same pace is picked again.
  connect(pace_, &QComboBox::activated, this,
          [this](int index) { emit paceChosen(kRunPaces[static_cast<std::size_t>(index)]); });
}

void LabWindow::showRestitution(const Restitution& restitution)
{
  // Blocking both boxes keeps a value given from outside from echoing back as an edit.
  const QSignalBlocker quietSpheres(spheres_);
  const QSignalBlocker quietWalls(walls_);
  spheres_->setValue(restitution.spheres);
  walls_->setValue(restitution.walls);
}

void LabWindow::showPace(RunPace pace)
{
  const QSignalBlocker quiet(pace_);
  pace_->setCurrentIndex(static_cast<int>(pace));
}

void LabWindow::setRestitutionEnabled(bool enabled)
{
  spheres_->setEnabled(enabled);
  walls_->setEnabled(enabled);
}

void LabWindow::clearViewSwitches()
{
  while (QLayoutItem* item = viewSwitches_->takeAt(0)) {
    // Taking items from index 0 until none remain empties the layout; each switch widget is
    // deleted with its item, and a null widget is harmless to delete.
    delete item->widget();
    delete item;
  }
  view_->hide();
}

void LabWindow::addViewSwitch(QWidget* control)
{
  // Reparenting gives the group ownership of the control, which clearViewSwitches relies on when
  // it deletes it.
  control->setParent(view_);
  viewSwitches_->addWidget(control);
  view_->show();
}

} // namespace spherion
