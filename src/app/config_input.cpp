/*
 * Adapts the configuration window to the runs' input interface: each call forwards to the window,
 * and a failed input check shows its single message in an error box on top of the window.
 */
#include "config_input.h"

#include "config_window.h"
#include "parameter_check.h"

#include <QCoreApplication>

namespace spherion {

ConfigInput::ConfigInput(SimState& state, ConfigWindow& window, MessageSink& messages)
    : state_(state), window_(window), messages_(messages)
{}

bool ConfigInput::checkInput()
{
  const auto message = checkParameters(state_, window_.parameterTexts());
  // An empty result means every parameter passed the check.
  if (!message)
    return true;
  messages_.error(&window_, QStringLiteral("error"),
                  QCoreApplication::translate("InputCheck", message->c_str()));
  return false;
}

ConfigObserver* ConfigInput::configDisplay()
{
  return &window_;
}

void ConfigInput::showConfig()
{
  window_.show();
  window_.raise();
  window_.activateWindow();
}

bool ConfigInput::collisionSituationWanted()
{
  return window_.collisionSituationTicked();
}

} // namespace spherion
