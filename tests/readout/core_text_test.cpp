// The texts the Qt-free layers make: arguments filled in once, and the language in place
// used by every text made after it is set.
#include "core_language.h"
#include "core_text.h"
#include "parameter_check.h"
#include "start_places.h"

#include <gtest/gtest.h>

namespace spherion {
namespace {

// fillIn swaps %1, %2 and so on for the matching argument, counting from one. Text put in is not
// scanned again, so an argument of "%2" stays literal. A place with no argument, %0, and a % not
// followed by a digit are left as written.
TEST(FillIn, ReplacesEachPlaceOnceWhateverTheArgumentsHold)
{
  struct Case {
    const char* label;
    const char* pattern;
    std::initializer_list<std::string_view> args;
    const char* expected;
  };
  const Case cases[] = {
      {"InOrder", "%1 and %2", {"a", "b"}, "a and b"},
      {"OutOfOrder", "%2 before %1", {"a", "b"}, "b before a"},
      {"Twice", "%1-%1", {"x"}, "x-x"},
      {"ArgumentHoldsAPlace", "%1 %2", {"%2", "b"}, "%2 b"},
      {"MissingArgumentStays", "%1 %3", {"a"}, "a %3"},
      {"PercentAtTheEnd", "100%", {}, "100%"},
      {"NotAPlace", "%a %0", {"x"}, "%a %0"},
      {"Japanese", "%1の%2", {"球A", "質量"}, "球Aの質量"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(fillIn(c.pattern, c.args), c.expected) << c.label;
}

// Puts the lookup back as it was, whatever a test left.
class CoreLanguageTest : public ::testing::Test {
protected:
  // TearDown runs even when an expectation fails, so a language set in one test never carries into
  // the next.
  void TearDown() override { setTextLookup(nullptr); }
};

// The order matters: the same texts are read with no lookup, then under English, then under
// Japanese. With no lookup, coreText hands back the text it was given.
TEST_F(CoreLanguageTest, TheLanguageInPlaceTranslatesTheMarkedTexts)
{
  StartPlaceProblem overlap;
  overlap.kind = StartPlaceProblem::Kind::Overlap;
  overlap.distance = 10;
  overlap.apart = 20;
  EXPECT_EQ(describeStartPlaceProblem(overlap),
            "the spheres overlap: their centres are 10 apart, less than 20");
  EXPECT_EQ(coreText("InputCheck", messages::kMassA), messages::kMassA);

  useCoreLanguage(CoreLanguage::English);
  EXPECT_EQ(coreText("InputCheck", messages::kMassA), "The mass of A is invalid.");
  EXPECT_EQ(coreText("InputCheck", messages::kDirectionB), "The direction of B is invalid.");

  useCoreLanguage(CoreLanguage::Japanese);
  // Under Japanese, kMassA comes back as given, while the start-place description, which is
  // English with no lookup, comes out in Japanese.
  EXPECT_EQ(coreText("InputCheck", messages::kMassA), messages::kMassA);
  EXPECT_EQ(describeStartPlaceProblem(overlap),
            "2 つの球が重なっています: 中心の間の距離 10 が 20 より小さくなっています");
  // A text no table holds stays as written.
  EXPECT_EQ(coreText("Nowhere", "as written"), "as written");
}

TEST(CoreLanguageOfLocale, JapaneseOnlyForJapaneseLocales)
{
  struct Case {
    const char* locale;
    CoreLanguage expected;
  };
  // Only a leading "ja" followed by nothing, "_" or "." counts. "jam_JM" starts with the same
  // letters and still gives English, as do "", "C" and "POSIX".
  const Case cases[] = {
      {"ja_JP.UTF-8", CoreLanguage::Japanese}, {"ja", CoreLanguage::Japanese},
      {"ja_JP", CoreLanguage::Japanese},       {"ja.eucJP", CoreLanguage::Japanese},
      {"en_US.UTF-8", CoreLanguage::English},  {"C", CoreLanguage::English},
      {"POSIX", CoreLanguage::English},        {"", CoreLanguage::English},
      {"jam_JM", CoreLanguage::English},       {"de_DE", CoreLanguage::English},
  };
  for (const Case& c : cases)
    EXPECT_EQ(coreLanguageOfLocale(c.locale), c.expected) << c.locale;
}

} // namespace
} // namespace spherion
