/*
 * Runs the spherion-batch program as a child process and turns what it prints into a
 * BatchToolResult. The overload taking ParameterTexts only builds "--name=value" options and hands
 * them to the overload taking arguments. That overload starts the process, waits for it and parses
 * the one JSON object it prints. fieldTexts flattens the "status" and "config" objects into maps
 * keyed by field name. A failure to start, a crash, a nonzero exit or unreadable output leaves a
 * message in failure instead.
 */
#include "batch_tool.h"

#include <QProcess>

#include <nlohmann/json.hpp>

namespace spherion::testing {

namespace {

using Json = nlohmann::json;

QString text(const std::string& s)
{
  return QString::fromStdString(s);
}

// "--name=value", so that a value starting with "-" is never taken for an option.
QString option(const char* name, const QString& value)
{
  return QStringLiteral("--%1=%2").arg(QLatin1String(name), value);
}

// The three direction components become one value, so {"1","0","-2"} gives "1,0,-2".
QString joined(const std::array<std::string, 3>& t)
{
  return QStringLiteral("%1,%2,%3").arg(text(t[0]), text(t[1]), text(t[2]));
}

// A JSON object of field texts flattened to the windows' names.
FieldTexts fieldTexts(const Json& object)
{
  FieldTexts texts;
  for (const auto& [key, value] : object.items()) {
    const QString name = text(key);
    // Each element of an array gets its own key "name(k)", so "txtDA": ["1","2","3"] yields
    // txtDA(0), txtDA(1) and txtDA(2). An element or value that is not a JSON string makes get
    // throw, and runBatchTool catches that as a failure.
    if (value.is_array()) {
      for (std::size_t k = 0; k < value.size(); ++k)
        texts[QStringLiteral("%1(%2)").arg(name).arg(k)] = text(value[k].get<std::string>());
    } else {
      texts[name] = text(value.get<std::string>());
    }
  }
  return texts;
}

} // namespace

BatchToolResult runBatchTool(const ParameterTexts& t)
{
  // The ten texts become six arguments, because each direction is passed as one comma-joined
  // value.
  return runBatchTool(
      QStringList{option("mass-a", text(t.massA)), option("mass-b", text(t.massB)),
                  option("speed-a", text(t.speedA)), option("speed-b", text(t.speedB)),
                  option("dir-a", joined(t.dirA)), option("dir-b", joined(t.dirB))});
}

BatchToolResult runBatchTool(const QStringList& arguments)
{
  BatchToolResult result;
  QProcess tool;
  // QProcess starts the program directly with the argument list, so blanks or shell characters in
  // a text reach the tool unchanged.
  tool.start(QStringLiteral(SPHERION_BATCH_TOOL), arguments);
  // A run that is not finished within 60 seconds, a crash and a nonzero exit code all count as
  // failure. The tool's standard error is appended so the test output shows why.
  if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit ||
      tool.exitCode() != 0) {
    result.failure = "spherion-batch failed: " + tool.errorString().toStdString() + "\n" +
                     tool.readAllStandardError().toStdString();
    return result;
  }
  try {
    // parse throws on text that is not JSON, and at throws on a missing key. Both are
    // Json::exception. end may already be set when a later field throws.
    const Json printed = Json::parse(tool.readAllStandardOutput().toStdString());
    result.end = printed.at("end").get<std::string>();
    result.status = fieldTexts(printed.at("status"));
    result.config = fieldTexts(printed.at("config"));
  } catch (const Json::exception& e) {
    result.failure = std::string("spherion-batch printed no result: ") + e.what();
  }
  return result;
}

} // namespace spherion::testing
