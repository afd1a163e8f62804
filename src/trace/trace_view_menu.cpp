/*
 * Builds the View menu of the trace picture, with four checkable entries, and converts between
 * their check states and TraceViewOptions. The two arrow entries share an action group that lets
 * at most one of them be checked. Triggering any entry emits picked with the options read back
 * from all four checks, while setOptions sets the checks without emitting.
 */
#include "trace_view_menu.h"

#include <QActionGroup>

namespace spherion {

namespace {

// Adds a checkable entry with the given object name and caption.
QAction* addSwitch(QMenu* menu, const char* name, const QString& text)
{
  QAction* action = menu->addAction(text);
  action->setObjectName(QLatin1String(name));
  action->setCheckable(true);
  return action;
}

} // namespace

TraceViewMenu::TraceViewMenu(QWidget* parent) : QMenu(tr("View"), parent)
{
  setObjectName(QStringLiteral("mnuTraceView"));
  velocity_ = addSwitch(this, "actVelocityArrows", tr("Velocity arrows"));
  momentum_ = addSwitch(this, "actMomentumArrows", tr("Momentum arrows"));
  // One kind of arrow at a time, or none.
  auto* arrows = new QActionGroup(this);
  // ExclusiveOptional lets the user uncheck the checked arrow entry again, which leaves no arrows.
  arrows->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  arrows->addAction(velocity_);
  arrows->addAction(momentum_);
  addSeparator();
  centreOfMass_ = addSwitch(this, "actCentreOfMass", tr("Centre of mass"));
  centreOfMassFrame_ = addSwitch(this, "actCentreOfMassFrame", tr("Centre-of-mass frame"));
  for (QAction* action : {velocity_, momentum_, centreOfMass_, centreOfMassFrame_})
    connect(action, &QAction::triggered, this, [this] { emit picked(options()); });
}

TraceViewOptions TraceViewMenu::options() const
{
  TraceViewOptions o;
  // Velocity is tested first; the group keeps at most one of the two checked.
  o.arrows = velocity_->isChecked()   ? TraceArrows::Velocity
             : momentum_->isChecked() ? TraceArrows::Momentum
                                      : TraceArrows::None;
  o.centreOfMass = centreOfMass_->isChecked();
  o.frame = centreOfMassFrame_->isChecked() ? TraceFrame::CentreOfMass : TraceFrame::Box;
  return o;
}

void TraceViewMenu::setOptions(const TraceViewOptions& o)
{
  // setChecked does not fire triggered, so these calls never emit picked.
  velocity_->setChecked(o.arrows == TraceArrows::Velocity);
  momentum_->setChecked(o.arrows == TraceArrows::Momentum);
  centreOfMass_->setChecked(o.centreOfMass);
  centreOfMassFrame_->setChecked(o.frame == TraceFrame::CentreOfMass);
}

} // namespace spherion
