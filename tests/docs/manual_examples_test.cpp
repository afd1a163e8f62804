// The worked examples of the manual (docs/manual/3collisn.md and its Japanese edition
// 3collisn_ja.md) run through the built spherion-batch from the shipped scenario files they
// name: every value in their result tables must be what the program shows, and the command
// each prints must run the same as its file.
#include "manual_examples.h"
#include "tool_process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <sstream>

namespace spherion::test {
namespace {

TEST(ManualExampleReader, FindsCommandsAndResultTablesOnly)
{
  // Covers a table before any command, a continued command, a second scenario name on the same
  // line, a table under another header and an alignment rule "|:--|--:|". The last section has a
  // command but no table.
  const std::string markdown =
      "# Intro\n"
      "| What | The program shows |\n"
      "|---|---|\n"
      "| velocity of A | 1.000 |\n"
      "## Example\n"
      "Open `glancing-blow.spherion.json`, or (not this: b.spherion.json)\n"
      "```\n"
      "spherion-batch --mass-a 30.0 \\\n"
      "    --pos-b 50,12,0\n"
      "```\n"
      "| Field | Other |\n"
      "|---|---|\n"
      "| velocity of B | 9 |\n"
      "\n"
      "| What | The program shows |\n"
      "|:--|--:|\n"
      "| velocity of B | 60.000 |\n"
      "| A after step 5 | 25.00, 0.00, 0.00 |\n"
      "## No table here\n"
      "```\n"
      "spherion-batch --help\n"
      "```\n";
  const auto examples = manualExamples(markdown);
  // "Intro" is kept although it has no command or scenario. "No table here" is dropped for having
  // no rows.
  ASSERT_EQ(examples.size(), 2u);
  EXPECT_EQ(examples[0].heading, "Intro");
  EXPECT_TRUE(examples[0].arguments.empty());
  EXPECT_TRUE(examples[0].scenario.empty());
  EXPECT_EQ(examples[1].heading, "Example");
  EXPECT_EQ(examples[1].scenario, "glancing-blow.spherion.json");
  EXPECT_EQ(examples[1].arguments,
            (std::vector<std::string>{"--mass-a", "30.0", "--pos-b", "50,12,0"}));
  ASSERT_EQ(examples[1].quoted.size(), 2u);
  EXPECT_EQ(examples[1].quoted[0].label, "velocity of B");
  EXPECT_EQ(examples[1].quoted[0].value, "60.000");
  EXPECT_EQ(examples[1].quoted[1].label, "A after step 5");
}

TEST(ManualExampleReader, ReadsTheJapaneseEditionsTablesOnly)
{
  // "| 項目 | 値 |" is not a result-table heading, so only the second table's rows are read.
  const std::string markdown = "## 1 番目の例\n"
                               "```\n"
                               "spherion-batch --mass-a 30.0\n"
                               "```\n"
                               "| 項目 | 値 |\n"
                               "|---|---|\n"
                               "| B の velocity | 9 |\n"
                               "\n"
                               "| 項目 | プログラムの表示 |\n"
                               "|---|---|\n"
                               "| ステップ 11 後の A | 95.26, 206.51, 95.26 |\n"
                               "| A の velocity | 10.000 |\n";
  const auto examples = manualExamples(markdown);
  ASSERT_EQ(examples.size(), 1u);
  EXPECT_EQ(examples[0].heading, "1 番目の例");
  EXPECT_EQ(examples[0].arguments, (std::vector<std::string>{"--mass-a", "30.0"}));
  ASSERT_EQ(examples[0].quoted.size(), 2u);
  EXPECT_EQ(examples[0].quoted[0].label, "ステップ 11 後の A");
  EXPECT_EQ(examples[0].quoted[1].value, "10.000");
}

TEST(ManualExampleReader, ReadsFieldsComponentsAndCentresFromARun)
{
  RunRecord run;
  // velA holds its length first and ends in a tiny negative z that must show as 0. contactB is
  // null.
  run.result = nlohmann::json::parse(R"({
    "velA": [36.05551275463989, 34.0, -12.0, -0.0001],
    "contactA": [43.75500222, 0.0, -0.0], "contactB": null,
    "status": {"txtET": "0.6", "txtCOABB": ["50.0", "12.0", "0.0"]},
    "config": {"txtMA": "30.0", "txtMB": "10.0", "txtVB": "60.000", "txtAT": ["90.0", "90.0", "0.0"],
               "txtAA": ["20.0", "110.0", "90.0"]}})");
  run.trajectory = readTrajectory("step,ax,ay,az,bx,by,bz\n"
                                  "1,-35,0,0,50,12,0\n"
                                  "2,-20,0.126,0,50,12,-7.5\n");
  // A wall line with empty cells comes first, so both readers must skip it. The tiny
  // momentum_after y and z must show as 0.
  const std::string events = "kind,time,step,sphere,momentum_before_x,momentum_before_y,"
                             "momentum_before_z,momentum_after_x,momentum_after_y,"
                             "momentum_after_z,energy_before,energy_after\n"
                             "wall,0.31,4,A,,,,,,,,\n"
                             "collision,3.01283,31,,1500,0,0,1500,2.4e-14,-0.0004,37500,"
                             "37500.00000001\n";
  run.collisionTime = collisionTime(events);
  run.collisionEvent = collisionEvent(events);
  const struct {
    const char* label;
    std::optional<std::string> shown;
  } cases[] = {
      {"elapse time (sec)", "0.6"},
      {"collision coordinates of B", "50.0, 12.0, 0.0"},
      {"velocity of B", "60.000"},
      {"angles of the tangent vector", "90.0, 90.0, 0.0"},
      {"velocity components of A", "34, -12, 0"},
      {"contact place of A", "43.755, 0, 0"},
      {"contact place of B", "(no contact)"},
      {"time of the collision", "3.013"},
      {"A after step 2", "-20.00, 0.13, 0.00"},
      {"B after step 2", "50.00, 12.00, -7.50"},
      {"A after step 3", "(no such step)"},
      {"speed of A", std::nullopt},
      {"B の collision coordinates", "50.0, 12.0, 0.0"},
      {"B の velocity", "60.000"},
      {"tangent vector の角度", "90.0, 90.0, 0.0"},
      {"A の角度", "20.0, 110.0, 90.0"},
      {"angles of A", "20.0, 110.0, 90.0"},
      {"A の速度成分", "34, -12, 0"},
      {"A の接触位置", "43.755, 0, 0"},
      {"衝突の時刻", "3.013"},
      {"ステップ 2 後の A", "-20.00, 0.13, 0.00"},
      {"ステップ 2 後の B", "50.00, 12.00, -7.50"},
      {"ステップ 3 後の A", "(no such step)"},
      {"A の速さ", std::nullopt},
      {"momentum before", "1500, 0, 0"},
      {"momentum after", "1500, 0, 0"},
      {"kinetic energy before", "37500"},
      {"衝突後の運動エネルギー", "37500"},
      {"衝突前の運動量", "1500, 0, 0"},
      {"velocity of the centre of mass before", "37.5, 0, 0"},
      {"衝突後の重心の速度", "37.5, 0, 0"},
      {"energy lost", "(elastic: no energy_lost column)"},
      {"衝突で失われた運動エネルギー", "(elastic: no energy_lost column)"},
      {"momentum of A", std::nullopt},
      {"C の velocity", std::nullopt},
  };
  // English and Japanese labels go through the same checks. Labels outside the rules, such as "C の
  // velocity", give nullopt.
  for (const auto& c : cases)
    EXPECT_EQ(shownValue(c.label, run), c.shown) << c.label;

  // An inelastic run's log ends every row in the energy lost.
  run.collisionEvent = collisionEvent("kind,time,momentum_before_x,energy_lost\n"
                                      "wall,0.5,,0\n"
                                      "collision,0.8,400,4499.9999999\n");
  EXPECT_EQ(shownValue("energy lost", run), "4500");
  EXPECT_EQ(shownValue("衝突で失われた運動エネルギー", run), "4500");

  // A log with only wall lines has no collision time.
  EXPECT_EQ(collisionTime("kind,time\nwall,0.5\n"), std::nullopt);
  run.collisionTime.reset();
  EXPECT_EQ(shownValue("time of the collision", run), "(no collision)");
  // Without a collision line the event is empty, and any event total reports "(no collision)".
  run.collisionEvent = collisionEvent("kind,time,energy_before\nwall,0.5,\n");
  EXPECT_EQ(shownValue("kinetic energy before", run), "(no collision)");
}

// The tool's run of a set-up, with the trajectory and the events it writes beside it.
RunRecord recordedRun(std::vector<std::string> arguments, std::string& printed)
{
  const std::string dir = freshDirectory();
  // The trajectory and events files are written into the directory freshDirectory returned, then
  // read back into the record.
  arguments.insert(arguments.end(),
                   {"--trajectory", dir + "/run.csv", "--events", dir + "/events.csv"});
  const ToolRun run = runTool(arguments);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The printed text goes back to the caller, so two runs can be compared as strings.
  printed = run.out;
  RunRecord record;
  record.result = parseResult(run);
  record.trajectory = readTrajectory(readFile(dir + "/run.csv"));
  const std::string events = readFile(dir + "/events.csv");
  record.collisionTime = collisionTime(events);
  record.collisionEvent = collisionEvent(events);
  return record;
}

void expectQuotedValuesShown(const std::string& manualPath)
{
  const auto examples = manualExamples(readFile(manualPath));
  // At least three worked examples must be found. A change that stops the reader from seeing the
  // tables fails here instead of passing with nothing checked.
  ASSERT_GE(examples.size(), 3u) << "the manual's worked examples were not found";
  for (const ManualExample& example : examples) {
    SCOPED_TRACE(example.heading);
    ASSERT_FALSE(example.arguments.empty()) << "no spherion-batch command in the section";
    ASSERT_FALSE(example.scenario.empty()) << "the section names no scenario file";
    // The name is looked up under the data directory's scenarios folder.
    const std::string scenario = std::string(SPHERION_DATA_DIR) + "/scenarios/" + example.scenario;
    ASSERT_TRUE(std::filesystem::is_regular_file(scenario)) << scenario << " is not shipped";
    std::string fromFile, fromCommand;
    const RunRecord run = recordedRun({"--scenario", scenario}, fromFile);
    ASSERT_TRUE(run.result.is_object());
    // Every worked example must end in a collision.
    EXPECT_EQ(run.result.at("end"), "collision");
    for (const QuotedValue& quoted : example.quoted) {
      const auto shown = shownValue(quoted.label, run);
      // Each row's label must be one shownValue knows. An unknown label stops the example instead
      // of being skipped.
      ASSERT_TRUE(shown.has_value()) << "a row this test cannot check: " << quoted.label;
      EXPECT_EQ(quoted.value, *shown) << quoted.label;
    }
    // The command printed beside the file sets up the very same run.
    recordedRun(example.arguments, fromCommand);
    EXPECT_EQ(fromCommand, fromFile) << "the command and " << example.scenario << " differ";
  }
}

TEST(ManualExamples, EveryQuotedValueIsWhatTheProgramShows)
{
  expectQuotedValuesShown(SPHERION_MANUAL);
}

TEST(ManualExamples, EveryQuotedValueOfTheJapaneseEditionIsWhatTheProgramShows)
{
  expectQuotedValuesShown(SPHERION_MANUAL_JA);
}

// The translation quotes the same runs, row for row, so neither edition can lose or change
// a number the other keeps.
TEST(ManualExamples, BothEditionsQuoteTheSameRunsAndValues)
{
  const auto english = manualExamples(readFile(SPHERION_MANUAL));
  const auto japanese = manualExamples(readFile(SPHERION_MANUAL_JA));
  // The editions are matched by position. Each pair must have the same arguments, scenario and row
  // count. Each Japanese label, read through englishLabel, must equal the English label, and the
  // values must be the same strings.
  ASSERT_EQ(japanese.size(), english.size());
  for (std::size_t i = 0; i < english.size(); ++i) {
    SCOPED_TRACE(english[i].heading);
    EXPECT_EQ(japanese[i].arguments, english[i].arguments);
    EXPECT_EQ(japanese[i].scenario, english[i].scenario);
    ASSERT_EQ(japanese[i].quoted.size(), english[i].quoted.size());
    for (std::size_t row = 0; row < english[i].quoted.size(); ++row) {
      EXPECT_EQ(englishLabel(japanese[i].quoted[row].label), english[i].quoted[row].label);
      EXPECT_EQ(japanese[i].quoted[row].value, english[i].quoted[row].value)
          << english[i].quoted[row].label;
    }
  }
}

// The formulas are typeset from one list for both editions: each edition shows the same ones in
// the same order, every one is in the list, and no code block holds a formula as plain text.
TEST(ManualFormulas, BothEditionsShowTheSameTypesetFormulasAndNoneAsCode)
{
  const std::string list = readFile(std::string(SPHERION_MANUAL_DIR) + "/formulas.txt");
  std::set<std::string> typeset;
  std::string name;
  int line = 0;
  std::istringstream lines(list);
  // In formulas.txt, a line without leading blanks names a formula. Each indented line after it
  // adds one piece, named "name-1", "name-2" and so on. Blank lines and "#" lines are skipped and
  // not counted.
  for (std::string text; std::getline(lines, text);) {
    if (text.empty() || text.starts_with('#'))
      continue;
    if (text.starts_with(' '))
      typeset.insert(name + "-" + std::to_string(++line));
    else
      name = text, line = 0;
  }
  const auto shown = [](const std::string& markdown) {
    // Pictures are written "(formulas/name.svg)". The names are kept in order of appearance, so a
    // difference in order between the editions fails.
    static const std::regex picture("\\(formulas/([a-z0-9-]+)\\.svg\\)");
    std::vector<std::string> names;
    for (auto it = std::sregex_iterator(markdown.begin(), markdown.end(), picture);
         it != std::sregex_iterator(); ++it)
      names.push_back((*it)[1]);
    return names;
  };
  const auto english = shown(readFile(SPHERION_MANUAL));
  // More than twenty formulas must appear.
  EXPECT_GT(english.size(), 20u);
  EXPECT_EQ(shown(readFile(SPHERION_MANUAL_JA)), english);
  for (const std::string& formula : english)
    EXPECT_TRUE(typeset.contains(formula)) << formula << " is not in formulas.txt";

  for (const char* manual : {SPHERION_MANUAL, SPHERION_MANUAL_JA}) {
    std::istringstream text(readFile(manual));
    // first marks the first line after an opening fence, and only that line is checked.
    bool code = false, first = false;
    for (std::string row; std::getline(text, row);) {
      if (row.starts_with("```")) {
        code = !code;
        // An opening fence sets first and a closing one clears it, so lines after a block are
        // never checked.
        first = code;
        continue;
      }
      // A listing is a command to type: the tool itself, or a pipeline that feeds it.
      if (first) {
        EXPECT_TRUE(row.starts_with("spherion-batch") || row.starts_with("seq "))
            << manual << ": " << row;
      }
      first = false;
    }
  }
}

} // namespace
} // namespace spherion::test
