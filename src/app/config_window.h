#pragma once

#include "config_form.h"
#include "config_texts.h"
#include "desktop.h"
#include "parameter_check.h"
#include "program_window.h"

#include <QPointer>

class QAction;
class QMenu;

namespace spherion {

// frmConfig, the program's main window: the parameters of both spheres, the collision
// frame, the buttons and "collision situation". It shows what the set-up computes and
// hands the ten parameter texts to the input check. Its own handlers are the help ones;
// the others belong to the application and are reached through the signals. Scenario files
// come in and go out without a control of their own: Ctrl+O and Ctrl+S, the same two in the
// background's context menu, and a file dropped onto the window.
class ConfigWindow final : public ProgramWindow, public ConfigObserver {
  Q_OBJECT

public:
  explicit ConfigWindow(const Desktop& desktop);

  // The ten parameter fields as they read now, untrimmed.
  ParameterTexts parameterTexts() const;
  // The ten parameter fields take these texts as they are; the input check reads them later.
  void setParameterTexts(const ParameterTexts& texts);

  void showConfig(const ConfigValues& values) override;

  // "start", "quit", "version", "help" and the simulation button, in this order.
  void setRunButtonsEnabled(bool enabled);
  bool collisionSituationTicked() const;
  void setCollisionSituationTicked(bool ticked);

  // The read-outs as start-up shows them: a scenario begins afresh.
  void showStartReadOuts();
  // The scenario file the fields came from or went to last: its name after the caption, its
  // description as the window's tool tip. Without a name the caption stands alone.
  void showScenario(const QString& fileName, const QString& description);

  // Opening and saving scenarios, by key, by menu and by drop.
  void setScenarioActionsEnabled(bool enabled);
  QAction* openScenarioAction() const { return openScenario_; }
  QAction* saveScenarioAction() const { return saveScenario_; }
  // The background's context menu; it pops up without waiting.
  QMenu* scenarioMenu() const { return scenarioMenu_; }
  // F1 and Shift+F1, in that menu too: the list of keys, and the learner's guide.
  QAction* keysAction() const { return keys_; }
  QAction* guideAction() const { return guide_; }
  // The list of keys while it is open.
  QWidget* keysWindow() const { return keysWindow_; }

  const ConfigForm& form() const { return form_; }

public slots:
  void openHelpText();
  // A key typed while "help" has the focus: h or H opens the online document.
  void helpKeyTyped(const QString& keyText);

signals:
  void startClicked();
  void quitClicked();
  void versionClicked();
  void simulationClicked();
  void openScenarioRequested();
  void saveScenarioRequested();
  void scenarioDropped(const QString& path);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

private:
  void addScenarioActions();
  void addHelpActions();
  void showKeys();
  // A drag that carries one local file, onto the window or one of its fields.
  bool takeFileDrag(QEvent* event);

  Desktop desktop_;
  ConfigForm form_;
  QAction* openScenario_ = nullptr;
  QAction* saveScenario_ = nullptr;
  QMenu* scenarioMenu_ = nullptr;
  QAction* keys_ = nullptr;
  QAction* guide_ = nullptr;
  QPointer<QWidget> keysWindow_;
  bool scenarioActionsEnabled_ = true;
};

} // namespace spherion
