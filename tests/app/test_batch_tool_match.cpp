#include "app_fixture.h"

#include <QProcess>

#include <nlohmann/json.hpp>

namespace spherion::testing {
namespace {

using Json = nlohmann::json;

struct ToolCase {
  const char* label;
  // Field texts as typed; the same texts go to the tool.
  const char* massA;
  const char* massB;
  const char* speedA;
  const char* speedB;
  std::array<const char*, 3> dirA, dirB;
  const char* end; // "collision" or "step-limit"
};

void PrintTo(const ToolCase& c, std::ostream* os)
{
  *os << c.label;
}

// Runs the built spherion-batch with the case's texts and returns its parsed result.
Json runTool(const ToolCase& c)
{
  const auto joined = [](const std::array<const char*, 3>& t) {
    return QStringLiteral("%1,%2,%3").arg(t[0], t[1], t[2]);
  };
  QProcess tool;
  // "--name=value", so that a value starting with "-" is never taken for an option.
  const auto option = [](const char* name, const QString& value) {
    return QStringLiteral("--%1=%2").arg(QLatin1String(name), value);
  };
  tool.start(QStringLiteral(SPHERION_BATCH_TOOL),
             {option("mass-a", c.massA), option("mass-b", c.massB), option("speed-a", c.speedA),
              option("speed-b", c.speedB), option("dir-a", joined(c.dirA)),
              option("dir-b", joined(c.dirB))});
  EXPECT_TRUE(tool.waitForFinished(60000)) << tool.errorString().toStdString();
  EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
  return Json::parse(tool.readAllStandardOutput().toStdString());
}

// A JSON object of field texts flattened to the windows' names: an array element k is
// "name(k)".
std::map<QString, QString> fieldTexts(const Json& object)
{
  std::map<QString, QString> texts;
  for (const auto& [key, value] : object.items()) {
    const QString name = QString::fromStdString(key);
    if (value.is_array()) {
      for (std::size_t k = 0; k < value.size(); ++k)
        texts[indexed(key.c_str(), static_cast<int>(k))] =
            QString::fromStdString(value[k].get<std::string>());
    } else {
      texts[name] = QString::fromStdString(value.get<std::string>());
    }
  }
  return texts;
}

class BatchToolMatchTest : public AppTest, public ::testing::WithParamInterface<ToolCase> {};

TEST_P(BatchToolMatchTest, TheWindowsShowWhatTheBatchToolPrints)
{
  const ToolCase& c = GetParam();
  type("txtMA", c.massA);
  type("txtMB", c.massB);
  type("txtVA", c.speedA);
  type("txtVB", c.speedB);
  for (int k = 0; k < 3; ++k) {
    type(indexed("txtDA", k), c.dirA[k]);
    type(indexed("txtDB", k), c.dirB[k]);
  }
  const Json result = runTool(c);
  ASSERT_TRUE(result.is_object());
  EXPECT_EQ(result.at("end"), c.end);

  click("cmdSimulation");
  ASSERT_NE(app->statusWindow(), nullptr);
  ASSERT_TRUE(app->statusWindow()->closeButton()->isEnabled());

  std::map<QString, QString> shownStatus;
  for (QLineEdit* f : app->statusWindow()->findChildren<QLineEdit*>())
    shownStatus[f->objectName()] = f->text();
  const auto printedStatus = fieldTexts(result.at("status"));
  EXPECT_EQ(printedStatus.size(), 20u);
  EXPECT_EQ(shownStatus, printedStatus);

  const auto printedConfig = fieldTexts(result.at("config"));
  EXPECT_EQ(printedConfig.size(), 34u);
  EXPECT_EQ(configTexts(), printedConfig);
}

const ToolCase kToolCases[] = {
    {"DefaultsCollide", "10.0", "10.0", "50.0", "30.0", {"1", "1", "1"}, {"1", "1", "1"},
     "collision"},
    {"ObliqueUnequalMasses", "10", "25", "200", "150", {"0.1", "-1", "0.05"}, {"0", "1", "0"},
     "collision"},
    {"ParallelReachTheStepLimit", " 2.5e1", "4", "80", "80", {"1", "0", "0"}, {"-2", "0", "0"},
     "step-limit"},
};

INSTANTIATE_TEST_SUITE_P(Inputs, BatchToolMatchTest, ::testing::ValuesIn(kToolCases),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace
} // namespace spherion::testing
