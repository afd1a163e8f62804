#pragma once

#include "config_form.h"
#include "config_texts.h"
#include "desktop.h"
#include "parameter_check.h"
#include "program_window.h"

namespace spherion {

// frmConfig, the program's main window: the parameters of both spheres, the collision
// frame, the buttons and "collision situation". It shows what the set-up computes and
// hands the ten parameter texts to the input check. Its own handlers are the help ones;
// the others belong to the application and are reached through the signals.
class ConfigWindow final : public ProgramWindow, public ConfigObserver {
  Q_OBJECT

public:
  explicit ConfigWindow(const Desktop& desktop);

  // The ten parameter fields as they read now, untrimmed.
  ParameterTexts parameterTexts() const;

  void showConfig(const ConfigValues& values) override;

  // "start", "quit", "version", "help" and the simulation button, in this order.
  void setRunButtonsEnabled(bool enabled);
  bool collisionSituationTicked() const;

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

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  Desktop desktop_;
  ConfigForm form_;
};

} // namespace spherion
