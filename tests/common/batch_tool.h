#pragma once

#include "parameter_check.h"

#include <QString>
#include <QStringList>

#include <map>
#include <string>

namespace spherion::testing {

// Field texts by the windows' field names; element k of an array is "name(k)".
using FieldTexts = std::map<QString, QString>;

// What the built spherion-batch printed for one set of parameter texts.
struct BatchToolResult {
  std::string failure; // empty when the tool ran and printed one JSON object
  std::string end;     // "collision" or "step-limit"
  FieldTexts status;   // the status window's fields
  FieldTexts config;   // the configuration window's fields
};

// Runs the built tool on the ten parameter texts exactly as typed, without a shell.
BatchToolResult runBatchTool(const ParameterTexts& texts);

// Runs the built tool with these arguments, without a shell.
BatchToolResult runBatchTool(const QStringList& arguments);

} // namespace spherion::testing
