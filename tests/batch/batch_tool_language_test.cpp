// spherion-batch speaks the language of its locale, as the program does, unless --lang says
// otherwise; its Japanese messages are the input check's own.
#include "batch_cli.h"
#include "parameter_check.h"
#include "tool_process.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace spherion {
namespace {

TEST(BatchToolLanguage, TheLocaleOrTheOptionChoosesTheMessagesLanguage)
{
  const std::string japanese = std::string(messages::kMassA) + "\n";
  const std::string english = "The mass of A is invalid.\n";
  struct Case {
    const char* label;
    const char* locale; // "": none set
    std::vector<std::string> args;
    const std::string& expected;
  };
  const Case cases[] = {
      {"EnglishLocale", "en_US.UTF-8", {"--mass-a", "0"}, english},
      {"JapaneseLocale", "ja_JP.UTF-8", {"--mass-a", "0"}, japanese},
      {"NoLocale", "", {"--mass-a", "0"}, english},
      {"CLocale", "C", {"--mass-a", "0"}, english},
      {"GermanLocale", "de_DE.UTF-8", {"--mass-a", "0"}, english},
      {"JaOverAnEnglishLocale", "en_US.UTF-8", {"--lang", "ja", "--mass-a", "0"}, japanese},
      {"EnOverAJapaneseLocale", "ja_JP.UTF-8", {"--lang=en", "--mass-a", "0"}, english},
  };
  for (const Case& c : cases) {
    test::ToolSetup setup;
    setup.locale = c.locale;
    const test::ToolRun run = test::runTool(c.args, setup);
    EXPECT_EQ(run.exitCode, batch::kExitRejected) << c.label;
    EXPECT_EQ(run.out, "") << c.label;
    EXPECT_EQ(run.err, c.expected) << c.label;
  }
}

TEST(BatchToolLanguage, TheStartPlacesAreToldInEitherLanguage)
{
  const std::vector<std::string> overlapping = {"--pos-a", "0,0,0", "--pos-b", "1,0,0"};
  test::ToolSetup setup;
  setup.locale = "ja_JP.UTF-8";
  const test::ToolRun japanese = test::runTool(overlapping, setup);
  EXPECT_NE(japanese.exitCode, 0);
  EXPECT_NE(japanese.err.find("2 つの球が重なっています"), std::string::npos) << japanese.err;
  setup.locale = "en_US.UTF-8";
  const test::ToolRun english = test::runTool(overlapping, setup);
  EXPECT_EQ(english.exitCode, japanese.exitCode);
  EXPECT_NE(english.err.find("the spheres overlap"), std::string::npos) << english.err;
}

// A scenario or sweep file that cannot be used is told in the locale's language; the reason
// the system gives for a file it could not open is the system's own.
TEST(BatchToolLanguage, FilesThatCannotBeUsedAreToldInEitherLanguage)
{
  const std::string dir = test::freshDirectory();
  const std::string typed = dir + "/typed.json";
  std::ofstream(typed) << R"({"speedA": false})";
  const std::string missing = dir + "/missing.json";
  const std::string lines = dir + "/lines.jsonl";
  std::ofstream(lines) << "[1]\n";
  struct Case {
    std::vector<std::string> args;
    std::string english, japanese; // what stderr begins with
  };
  const Case cases[] = {
      {{"--scenario", missing},
       "spherion-batch: " + missing + ": cannot open: ",
       "spherion-batch: " + missing + ": 開けません: "},
      {{"--scenario", typed},
       "spherion-batch: " + typed + ": speedA: expected a text or a number, found a boolean\n",
       "spherion-batch: " + typed + ": speedA: 文字列か数が必要ですが、真偽値がありました\n"},
      {{"--scenario", dir},
       "spherion-batch: " + dir + ": cannot read: ",
       "spherion-batch: " + dir + ": 読み取れません: "},
      {{"--sweep", missing},
       "spherion-batch: cannot open " + missing + ": ",
       "spherion-batch: " + missing + " を開けません: "},
      {{"--sweep", dir},
       "spherion-batch: cannot read " + dir + ": ",
       "spherion-batch: " + dir + " を読み取れません: "},
  };
  for (const Case& c : cases) {
    for (const auto& [locale, expected] :
         {std::pair{"en_US.UTF-8", c.english}, std::pair{"ja_JP.UTF-8", c.japanese}}) {
      test::ToolSetup setup;
      setup.locale = locale;
      const test::ToolRun run = test::runTool(c.args, setup);
      EXPECT_NE(run.exitCode, 0) << c.args[1];
      EXPECT_TRUE(run.err.starts_with(expected)) << locale << "\n" << run.err;
    }
  }
  test::ToolSetup japanese;
  const test::ToolRun sweep = test::runTool({"--sweep", lines}, japanese);
  EXPECT_NE(sweep.out.find("JSON のオブジェクトが必要ですが、配列がありました"), std::string::npos)
      << sweep.out;
}

// What is left of the help once the option names, the value placeholders, the file's
// columns and the names the help quotes are taken out: any word of two Latin letters or more
// is English that should have been translated.
std::string englishIn(std::string help)
{
  static const std::regex kept(
      R"(JSON Lines|--?[a-z-]+|spherion-batch|[A-Z][A-Z,/_]*\b|[a-z]+_[a-z_]+|\b(ja|en|id|error|)"
      R"(status|message|kind|time|step|sphere|axes|wall|collision)\b)");
  help = std::regex_replace(help, kept, "");
  std::smatch word;
  return std::regex_search(help, word, std::regex("[A-Za-z]{2,}")) ? word.str() : std::string();
}

// --help speaks as the messages do: the locale's language unless --lang says otherwise,
// wherever --lang stands; the option names, placeholders and the file's columns stay.
TEST(BatchToolLanguage, TheHelpSpeaksTheLocalesLanguageOrTheOptions)
{
  struct Case {
    const char* label;
    const char* locale;
    std::vector<std::string> args;
    bool japanese;
  };
  const Case cases[] = {
      {"JapaneseLocale", "ja_JP.UTF-8", {"--help"}, true},
      {"EnglishLocale", "en_US.UTF-8", {"--help"}, false},
      {"NoLocale", "", {"-h"}, false},
      {"JaOverAnEnglishLocale", "en_US.UTF-8", {"--lang", "ja", "--help"}, true},
      {"EnAfterTheHelpOption", "ja_JP.UTF-8", {"--help", "--lang=en"}, false},
      {"AmongOtherOptions", "en_US.UTF-8", {"--lang=ja", "--mass-a", "5", "--help"}, true},
  };
  for (const Case& c : cases) {
    test::ToolSetup setup;
    setup.locale = c.locale;
    const test::ToolRun run = test::runTool(c.args, setup);
    EXPECT_EQ(run.exitCode, 0) << c.label;
    EXPECT_EQ(run.err, "") << c.label;
    for (const char* option : {"--mass-a", "--dir-b", "--events", "--sweep", "--shard", "--lang"})
      EXPECT_NE(run.out.find(option), std::string::npos) << c.label << ": " << option;
    EXPECT_NE(run.out.find("  momentum_after_y,momentum_after_z,energy_before,energy_after\n"),
              std::string::npos)
        << c.label;
    if (c.japanese) {
      EXPECT_EQ(englishIn(run.out), "") << c.label << ":\n" << run.out;
      EXPECT_NE(run.out.find(": spherion-batch ["), std::string::npos) << c.label;
    } else {
      EXPECT_NE(run.out.find("Usage: spherion-batch [OPTIONS]"), std::string::npos) << c.label;
      EXPECT_NE(run.out.find("mass of A, as typed into its field"), std::string::npos) << c.label;
      EXPECT_EQ(run.out.find("\xe3"), std::string::npos) << c.label << ": " << run.out;
    }
  }
  // The check itself: English is found, the kept names are not.
  EXPECT_EQ(englishIn("  --mass-a TEXT=10.0  A の質量"), "");
  EXPECT_EQ(englishIn("kind は wall か collision、LC_ALL"), "");
  EXPECT_EQ(englishIn("  --mass-b TEXT=10.0  mass of B"), "mass");
}

TEST(BatchToolLanguage, AnUnknownLanguageIsAUsageErrorAndTheHelpNamesTheOption)
{
  const test::ToolRun run = test::runTool({"--lang", "fr"});
  EXPECT_EQ(run.exitCode, batch::kExitUsage);
  EXPECT_NE(run.err.find("--lang"), std::string::npos) << run.err;
  const test::ToolRun help = test::runTool({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("--lang"), std::string::npos);
  EXPECT_NE(help.out.find("LC_MESSAGES"), std::string::npos);
}

} // namespace
} // namespace spherion
