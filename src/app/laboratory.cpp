/*
 * Puts a "Laboratory…" action on the configuration and trace windows and opens one lab window for
 * them. The window is built on the first open(). Its restitution edits write straight into the
 * shared SimState, and a chosen pace is kept in pace_ and passed on through the pace setter. The
 * trace window's checkable view entries are mirrored as check boxes while both windows exist, so
 * attaching and opening can come in either order. showSetup() copies the state back into the
 * window whenever it is opened or told to.
 */
#include "laboratory.h"

#include "config_window.h"
#include "sim_state.h"
#include "trace_view_menu.h"
#include "trace_window.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>

namespace spherion {

Laboratory::Laboratory(SimState& state, PaceSetter setPace)
    : state_(state), setPace_(std::move(setPace))
{}

Laboratory::~Laboratory()
{
  // The lab window's handlers capture this, so the window is closed here while every member is
  // still whole.
  window_.close();
}

QAction* Laboratory::labAction(QWidget* owner)
{
  auto* action = new QAction(QCoreApplication::translate("Laboratory", "Laboratory…"), owner);
  action->setObjectName(QStringLiteral("actLaboratory"));
  action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  action->setShortcutVisibleInContextMenu(true);
  // Ctrl+L fires only in the window that is active, so the configuration and trace windows can
  // each carry their own action.
  action->setShortcutContext(Qt::WindowShortcut);
  owner->addAction(action);
  // The owner is the connection's context, so the connection goes when the owner is destroyed.
  QObject::connect(action, &QAction::triggered, owner, [this] { open(); });
  return action;
}

void Laboratory::attachToConfig(ConfigWindow& w)
{
  w.scenarioMenu()->addAction(labAction(&w));
}

void Laboratory::attachToTrace(TraceWindow& w)
{
  labAction(&w);
  // A QPointer, so a trace window destroyed later reads as null and placeViewSwitches() then only
  // clears the boxes.
  trace_ = &w;
  // Places the boxes at once if the lab window is already open; otherwise open() places them.
  placeViewSwitches();
}

void Laboratory::placeViewSwitches()
{
  if (!window_)
    return;
  // Clears the old boxes first, so attaching again does not leave two boxes for one entry.
  window_->clearViewSwitches();
  if (!trace_)
    return;
  // The menu's entries stay the switches, and the trace window the owner of its view: a box
  // only flips its entry and shows the entry's state, so the two can never disagree.
  for (QAction* action : trace_->viewMenu()->actions()) {
    if (!action->isCheckable())
      continue;
    auto* box = new QCheckBox(action->text());
    // Drops the action name's first three characters, so an action named "actShadow" gets a box
    // named "chkShadow".
    box->setObjectName(QStringLiteral("chk") + action->objectName().mid(3));
    box->setChecked(action->isChecked());
    // Toggled, not clicked: a screen reader's toggle reaches the entry as a click does.
    QObject::connect(box, &QCheckBox::toggled, action, [action](bool on) {
      // Without this guard, a box updated from its action would trigger the action again and flip
      // it back.
      if (on != action->isChecked())
        action->trigger();
    });
    // The box is the context, so this link goes with the box when it is cleared.
    QObject::connect(action, &QAction::toggled, box, &QCheckBox::setChecked);
    window_->addViewSwitch(box);
  }
}

void Laboratory::setRestitutionAllowed(bool allowed)
{
  // Kept so that a window made later starts with it, through showSetup().
  restitutionAllowed_ = allowed;
  if (window_)
    window_->setRestitutionEnabled(allowed);
}

void Laboratory::showSetup()
{
  if (!window_)
    return;
  window_->showRestitution(state_.restitution);
  window_->showPace(pace_);
  window_->setRestitutionEnabled(restitutionAllowed_);
}

void Laboratory::open()
{
  if (!window_) {
    LabWindow& w = window_.adopt(new LabWindow);
    // Every connection uses the window as its context, so all of them end with the window.
    QObject::connect(&w, &LabWindow::sphereRestitutionEdited, &w,
                     [this](double e) { state_.restitution.spheres = e; });
    QObject::connect(&w, &LabWindow::wallRestitutionEdited, &w,
                     [this](double e) { state_.restitution.walls = e; });
    QObject::connect(&w, &LabWindow::paceChosen, &w, [this](RunPace pace) {
      pace_ = pace;
      setPace_(pace);
    });
    placeViewSwitches();
  }
  // Runs on each open, so a scenario opened while the window was hidden shows when it comes back.
  showSetup();
  window_->show();
  window_->raise();
  window_->activateWindow();
}

} // namespace spherion
