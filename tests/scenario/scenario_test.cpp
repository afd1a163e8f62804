/*
 * Covers the Scenario model without files. It tests moving the ten parameter texts in and out, and
 * parsing text or JSON onto a base scenario. It also tests turning JSON numbers into texts and
 * refusing bad or too-deep input with a plain message. Writing a scenario back must give text that
 * parses to an equal scenario. Shared valid and invalid example documents come from the JSON file
 * named by SPHERION_SCENARIO_DOCUMENTS; each invalid entry pairs a document with a piece of its
 * expected message.
 */
#include "scenario.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <limits>

namespace spherion::scenario {
namespace {

using nlohmann::json;

// json::parse throws if the file is missing or malformed, and that fails the calling test.
json documents()
{
  std::ifstream in(SPHERION_SCENARIO_DOCUMENTS);
  return json::parse(in);
}

// Every one of the ten texts goes to its own field and comes back from it; a scenario's
// defaults are the fields' texts at start-up.
TEST(ScenarioTexts, EachParameterTextHasItsOwnField)
{
  // Each field gets a distinct text, so a swap between two fields would show; description is not
  // one of the ten and must survive unchanged.
  const ParameterTexts texts{.massA = "ma",
                             .massB = "mb",
                             .speedA = "va",
                             .speedB = "vb",
                             .dirA = {"ax", "ay", "az"},
                             .dirB = {"bx", "by", "bz"}};
  Scenario s;
  s.description = "kept";
  setParameterTexts(s, texts);
  EXPECT_EQ(parameterTextsOf(s), texts);
  EXPECT_EQ(s.massA, "ma");
  EXPECT_EQ(s.massB, "mb");
  EXPECT_EQ(s.speedA, "va");
  EXPECT_EQ(s.speedB, "vb");
  EXPECT_EQ(s.dirA, (Texts3{"ax", "ay", "az"}));
  EXPECT_EQ(s.dirB, (Texts3{"bx", "by", "bz"}));
  EXPECT_EQ(s.description, "kept");
  EXPECT_EQ(parameterTextsOf(Scenario{}), ParameterTexts{});
}

TEST(ScenarioRead, MissingKeysKeepTheWindowsDefaults)
{
  // An empty object names no key, so every field keeps Scenario's default and no centre is set.
  const ReadResult read = parseScenario("{}");
  ASSERT_TRUE(read.ok()) << read.message;
  const Scenario& s = read.scenario;
  EXPECT_EQ(s.massA, "10.0");
  EXPECT_EQ(s.massB, "10.0");
  EXPECT_EQ(s.speedA, "50.0");
  EXPECT_EQ(s.speedB, "30.0");
  EXPECT_EQ(s.dirA, (Texts3{"1", "1", "1"}));
  EXPECT_EQ(s.dirB, (Texts3{"1", "1", "1"}));
  EXPECT_EQ(s.posA, std::nullopt);
  EXPECT_EQ(s.posB, std::nullopt);
  EXPECT_FALSE(s.collisionSituation);
}

TEST(ScenarioRead, GivenKeysReplaceTheBaseAndUnknownOnesAreIgnored)
{
  Scenario base;
  base.massB = "3";
  base.posB = Centre{1, 2, 3};
  // massB and posB come from the base untouched. massA keeps its spaces and dirB keeps a
  // non-number, since texts are not checked here. id and note are ignored whatever their type.
  const ReadResult read = parseScenario(R"({"massA": " 7 ", "dirB": ["-1", "", "x"],
      "posA": [-150, 0.5, 1e-300], "collisionSituation": true, "id": 4, "note": {"a": []}})",
                                        base);
  ASSERT_TRUE(read.ok()) << read.message;
  Scenario expected = base;
  expected.massA = " 7 ";
  expected.dirB = {"-1", "", "x"};
  expected.posA = Centre{-150, 0.5, 1e-300};
  expected.collisionSituation = true;
  EXPECT_EQ(read.scenario, expected);
}

// A JSON number standing in a text field becomes the shortest text that reads back as the same
// value: 2.50 becomes 2.5, 4.9e-324 becomes 5e-324, -0.0 keeps its sign, and the largest unsigned
// 64-bit integer stays exact.
TEST(ScenarioRead, NumbersStandForTheirShortestText)
{
  const struct {
    const char* number;
    const char* text;
  } cases[] = {
      {"10", "10"},
      {"-3", "-3"},
      {"18446744073709551615", "18446744073709551615"},
      {"2.50", "2.5"},
      {"0.1", "0.1"},
      {"1e300", "1e+300"},
      {"-0.0", "-0"},
      {"4.9e-324", "5e-324"},
      {"1.7976931348623157e308", "1.7976931348623157e+308"},
  };
  for (const auto& c : cases) {
    // Each number is placed both as speedA and as the middle entry of dirA, so both kinds of text
    // field must give the same text.
    const ReadResult read = parseScenario(std::string(R"({"speedA": )") + c.number +
                                          R"(, "dirA": [1, )" + c.number + ", \"z\"]}");
    ASSERT_TRUE(read.ok()) << c.number << ": " << read.message;
    EXPECT_EQ(read.scenario.speedA, c.text) << c.number;
    EXPECT_EQ(read.scenario.dirA, (Texts3{"1", c.text, "z"})) << c.number;
  }
}

TEST(ScenarioRead, EveryValidDocumentReads)
{
  const json all = documents();
  for (const json& document : all["valid"]) {
    const ReadResult read = fromJson(document);
    EXPECT_TRUE(read.ok()) << document.dump() << ": " << read.message;
  }
}

TEST(ScenarioRead, EachKindOfBadDocumentSaysWhatIsWrong)
{
  Scenario base;
  base.massA = "base";
  const json all = documents();
  // Each refused document must leave the returned scenario equal to the base, which is marked here
  // by massA "base".
  for (const json& c : all["invalid"]) {
    const ReadResult read = fromJson(c["document"], base);
    EXPECT_EQ(read.problem, Problem::Invalid) << c["document"].dump();
    EXPECT_NE(read.message.find(c["message"].get<std::string>()), std::string::npos)
        << c["document"].dump() << ": " << read.message;
    EXPECT_EQ(read.scenario, base) << "a refused document changes nothing";
  }
}

TEST(ScenarioRead, TextThatIsNotOneJsonValueIsNotJson)
{
  const struct {
    std::string text;
    const char* where;
  } cases[] = {
      {"", "line 1, column 1"},
      {"{\"massA\": \"1\"", "line 1, column 14"},
      {"{}\n{}", "line 2, column 1"},
      {"{\"massA\": 1e400}", "number overflow"},
      {"{\"massA\": \"\xff\"}", "ill-formed UTF-8"},
      {"{'massA': '1'}", "line 1, column 2"},
      {"{\"massA\": \"1\", // note\n}", "line 1, column 16"},
      // The parser alone would stop at a NUL byte and take what came before.
      {std::string("{}\0", 3), "a NUL byte at line 1, column 3"},
      {std::string("{\"massA\": \"1\"}\n\0{\"massA\": \"2\"}", 30),
       "a NUL byte at line 2, column 1"},
      {std::string("{\"massA\": \"1\0\"}", 15), "a NUL byte at line 1, column 13"},
      {"{} {\"massA\": \"2\"}", "line 1, column 4"},
  };
  for (const auto& c : cases) {
    const ReadResult read = parseScenario(c.text);
    EXPECT_EQ(read.problem, Problem::Invalid) << c.text;
    EXPECT_TRUE(read.message.starts_with("not JSON: ")) << read.message;
    EXPECT_NE(read.message.find(c.where), std::string::npos) << read.message;
    EXPECT_EQ(read.message.find("[json.exception"), std::string::npos) << read.message;
  }
}

// Copying or printing a value recurses once per level; a deep "id" in a sweep line would
// overflow the stack there, so the depth is limited while parsing, where nothing recurses.
TEST(ScenarioRead, NestingDeeperThanTheLimitIsRefused)
{
  // nested(d) gives the object's own level plus d - 1 arrays, so its depth is exactly d;
  // kMaxJsonDepth must be accepted and one more refused.
  const auto nested = [](int depth) {
    return "{\"id\": " + std::string(static_cast<std::size_t>(depth - 1), '[') +
           std::string(static_cast<std::size_t>(depth - 1), ']') + "}";
  };
  std::string complaint;
  const auto deepest = readJson(nested(kMaxJsonDepth), complaint);
  ASSERT_TRUE(deepest) << complaint;
  EXPECT_TRUE((*deepest)["id"].is_array());
  // Depths far past the limit, up to a million, must be refused with the same message.
  for (int depth : {kMaxJsonDepth + 1, 32000, 1000000}) {
    complaint.clear();
    EXPECT_FALSE(readJson(nested(depth), complaint)) << depth;
    EXPECT_EQ(complaint,
              "not JSON: nested more than " + std::to_string(kMaxJsonDepth) + " levels deep")
        << depth;
  }
  // Unclosed brackets too: the limit comes before the end of the text.
  EXPECT_FALSE(readJson(std::string(100000, '['), complaint));
  // A hundred thousand unclosed brackets get the depth complaint rather than an end-of-text one,
  // so the depth is counted while reading.
  EXPECT_NE(complaint.find("levels deep"), std::string::npos) << complaint;
}

TEST(ScenarioRead, TheDescriptionIsKeptAndWrittenBack)
{
  // The description's text, angle brackets included, is kept as given and survives a write
  // followed by a read.
  const ReadResult read = parseScenario(R"({"description": "A meets B <head-on>."})");
  ASSERT_TRUE(read.ok()) << read.message;
  EXPECT_EQ(read.scenario.description, "A meets B <head-on>.");
  EXPECT_EQ(parseScenario(toText(read.scenario)).scenario, read.scenario);
  // toJson puts formatVersion first and description directly after it.
  EXPECT_EQ(toJson(read.scenario).begin().key(), "formatVersion");
  EXPECT_EQ(std::next(toJson(read.scenario).begin()).key(), "description");
  const ReadResult wrong = parseScenario(R"({"description": ["not", "a text"]})");
  EXPECT_EQ(wrong.problem, Problem::Invalid);
  // A wrong type gives a message that names the key, the expected kind and what was found.
  EXPECT_EQ(wrong.message, "description: expected a text, found an array");
}

TEST(ScenarioWrite, TextReadsBackAsTheSameScenario)
{
  Scenario s;
  // Full-width digits, an empty text, quotes, a backslash, newlines, a tab, the largest double and
  // a tiny one must all survive toText and parseScenario unchanged; the default Scenario is
  // checked the same way.
  s.massA = "１０";
  s.massB = "";
  s.speedA = " 5e1 ";
  s.speedB = "\"quoted\"\\\n";
  s.dirA = {"-0", "0.57735", "abc"};
  s.dirB = {"1", "", "\t"};
  s.posA = Centre{-212.5, 1e-300, std::numeric_limits<double>::max()};
  s.collisionSituation = true;
  s.description = "line one\nline \"two\"";
  for (const Scenario& scenario : {Scenario{}, s}) {
    const std::string text = toText(scenario);
    const ReadResult read = parseScenario(text);
    ASSERT_TRUE(read.ok()) << read.message;
    EXPECT_EQ(read.scenario, scenario) << text;
    // The written text ends with the closing brace and a single newline.
    EXPECT_TRUE(text.ends_with("}\n"));
  }
}

TEST(ScenarioWrite, HoldsTheVersionAndTextsAndOnlyTheCentresThatAreSet)
{
  Scenario s;
  s.posB = Centre{0, -100, 0};
  const nlohmann::ordered_json j = toJson(s);
  EXPECT_EQ(j["formatVersion"], kElasticFormatVersion);
  EXPECT_EQ(j["speedB"], "30.0");
  EXPECT_EQ(j["dirA"], nlohmann::ordered_json::array({"1", "1", "1"}));
  EXPECT_FALSE(j.contains("posA"));
  EXPECT_FALSE(j.contains("description"));
  EXPECT_EQ(j["posB"], nlohmann::ordered_json::array({0.0, -100.0, 0.0}));
  EXPECT_EQ(j["collisionSituation"], false);
  // Nine keys: formatVersion, the six parameter texts, posB and collisionSituation; posA and the
  // empty description are left out.
  EXPECT_EQ(j.size(), 9u);
}

// A reader of the first version ignores keys it does not know and would run an inelastic
// scenario elastically: such a scenario is written as the version that refuses it there, and
// every other one as before.
TEST(ScenarioWrite, RestitutionBelowOneRaisesTheVersionAndReadsBack)
{
  const struct {
    double spheres, walls;
    int version;
  } cases[] = {{1, 1, 1}, {0.5, 1, 2}, {1, 0, 2}, {0, 0.3, 2}};
  for (const auto& c : cases) {
    Scenario s;
    s.restitution = c.spheres;
    s.wallRestitution = c.walls;
    const nlohmann::ordered_json j = toJson(s);
    EXPECT_EQ(j["formatVersion"], c.version) << c.spheres << " " << c.walls;
    EXPECT_EQ(j.contains("restitution"), c.spheres != 1);
    EXPECT_EQ(j.contains("wallRestitution"), c.walls != 1);
    const ReadResult read = parseScenario(toText(s));
    ASSERT_TRUE(read.ok()) << read.message;
    EXPECT_EQ(read.scenario, s);
  }
  // The elastic file is the same bytes the program always wrote.
  EXPECT_EQ(toText(Scenario{}).find("restitution"), std::string::npos);
  // Two-space indentation, with formatVersion 1 as the first key.
  EXPECT_TRUE(toText(Scenario{}).starts_with("{\n  \"formatVersion\": 1,\n"));
}

} // namespace
} // namespace spherion::scenario
