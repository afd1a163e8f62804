/*
 * Tests checkParameters, which reads each text of a ParameterTexts into the two spheres of a
 * SimState and returns nullopt when all pass, or else the message of the first field that fails.
 * Each value is stored as soon as it is read, a rejected one included. Checking stops at the first
 * failure, so later fields keep what the state held. The order rows show the mass fields judged
 * before the speeds, speed A and speed B before direction A, and direction A before direction B.
 * Positions, the step count and the wall hit counters are left alone.
 */
#include "number_format.h"
#include "parameter_check.h"
#include "physics_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace spherion {
namespace {

using test::startedState;

// The default texts give masses of 10, speeds of 50 and 30 and directions (1, 1, 1), stored as
// typed: nothing is normalised, and directionLength stays 0.
TEST(MvdCheck, AcceptsTheWindowsDefaultsAndStoresThemAsTyped)
{
  SimState s = startedState();
  EXPECT_EQ(checkParameters(s, ParameterTexts{}), std::nullopt);
  EXPECT_EQ(s.a().mass, 10);
  EXPECT_EQ(s.b().mass, 10);
  EXPECT_EQ(s.a().speed, 50);
  EXPECT_EQ(s.b().speed, 30);
  EXPECT_EQ(s.a().direction, (Vec3{1, 1, 1})); // not normalised, length not set
  EXPECT_EQ(s.a().directionLength, 0);
  EXPECT_EQ(s.b().direction, (Vec3{1, 1, 1}));
  EXPECT_EQ(s.b().directionLength, 0);
}

// edit changes fields of a default ParameterTexts; message is the exact text expected back.
struct CheckCase {
  std::string name;
  std::function<void(ParameterTexts&)> edit;
  const char* message; // nullptr: accepted
};

void PrintTo(const CheckCase& c, std::ostream* os)
{
  *os << c.name;
}

// The rows pin the bounds. A mass must be above 0 and at most 1e100, so 5e-324 passes, but 1e-400,
// which reads as 0, fails. A speed must lie from 0 to 1e50, with -0 accepted. A direction fails
// when a component is not a number or all three are zero, while negatives and (1e-300, 1e300, 0)
// pass.
class MvdCheckCases : public testing::TestWithParam<CheckCase> {};

// Starting from the defaults, only the edited fields can fail, so the result names the first of
// them.
TEST_P(MvdCheckCases, GiveTheFirstFailuresMessage)
{
  SimState s = startedState();
  ParameterTexts texts;
  GetParam().edit(texts);
  const auto result = checkParameters(s, texts);
  if (GetParam().message == nullptr)
    EXPECT_EQ(result, std::nullopt);
  else
    EXPECT_EQ(result, std::optional<std::string>(GetParam().message));
}

using namespace messages;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Fields, MvdCheckCases,
    testing::Values(
        CheckCase{"MassAZero", [](auto& t) { t.massA = "0"; }, kMassA},
        CheckCase{"MassANegative", [](auto& t) { t.massA = "-5"; }, kMassA},
        CheckCase{"MassAEmpty", [](auto& t) { t.massA = ""; }, kMassA},
        CheckCase{"MassALetters", [](auto& t) { t.massA = "ten"; }, kMassA},
        CheckCase{"MassAAboveBound", [](auto& t) { t.massA = "1.000001e100"; }, kMassA},
        CheckCase{"MassAAtBound", [](auto& t) { t.massA = "1e100"; }, nullptr},
        CheckCase{"MassATiny", [](auto& t) { t.massA = "5e-324"; }, nullptr},
        CheckCase{"MassAUnderflowsToZero", [](auto& t) { t.massA = "1e-400"; }, kMassA},
        CheckCase{"MassBZero", [](auto& t) { t.massB = "0"; }, kMassB},
        CheckCase{"MassBOverflow", [](auto& t) { t.massB = "1e999"; }, kMassB},
        CheckCase{"SpeedAZero", [](auto& t) { t.speedA = "0"; }, nullptr},
        CheckCase{"SpeedAMinusZero", [](auto& t) { t.speedA = "-0"; }, nullptr},
        CheckCase{"SpeedANegative", [](auto& t) { t.speedA = "-0.1"; }, kSpeedA},
        CheckCase{"SpeedAAboveBound", [](auto& t) { t.speedA = "2e50"; }, kSpeedA},
        CheckCase{"SpeedAAtBound", [](auto& t) { t.speedA = "1e50"; }, nullptr},
        CheckCase{"SpeedBNegative", [](auto& t) { t.speedB = "-0.1"; }, kSpeedB},
        CheckCase{"SpeedBBlank", [](auto& t) { t.speedB = " "; }, kSpeedB},
        // Overflow is not numeric: it must not read as a speed of 0 or a zero component.
        CheckCase{"SpeedAOverflowPlainInteger",
                  [](auto& t) { t.speedA = "1" + std::string(400, '0'); }, kSpeedA},
        CheckCase{"DirBOverflowPlainInteger",
                  [](auto& t) { t.dirB = {"1" + std::string(400, '0'), "1", "1"}; }, kDirectionB},
        CheckCase{"DirAZero", [](auto& t) { t.dirA = {"0", "0", "0"}; }, kDirectionA},
        CheckCase{"DirAMinusZero", [](auto& t) { t.dirA = {"-0", "0", "0.0"}; }, kDirectionA},
        CheckCase{"DirAOneAxis", [](auto& t) { t.dirA = {"0", "0", "0.5"}; }, nullptr},
        CheckCase{"DirANegative", [](auto& t) { t.dirA = {"-1", "0", "0"}; }, nullptr},
        CheckCase{"DirAEmptyX", [](auto& t) { t.dirA = {"", "1", "1"}; }, kDirectionA},
        CheckCase{"DirALettersZ", [](auto& t) { t.dirA = {"1", "1", "z"}; }, kDirectionA},
        CheckCase{"DirAUnderflowsToZero", [](auto& t) { t.dirA = {"1e-400", "0", "0"}; },
                  kDirectionA},
        CheckCase{"DirBZero", [](auto& t) { t.dirB = {"0", "0", "0"}; }, kDirectionB},
        CheckCase{"DirBLettersY", [](auto& t) { t.dirB = {"1", "y", "1"}; }, kDirectionB},
        CheckCase{"DirExtremeButFinite", [](auto& t) { t.dirB = {"1e-300", "1e300", "0"}; },
                  nullptr},
        // Order: the first failing field wins.
        CheckCase{"MassAThenSpeedB",
                  [](auto& t) {
                    // Both fields fail, but mass A is judged first, so only its message comes
                    // back.
                    t.massA = "0";
                    t.speedB = "-1";
                  },
                  kMassA},
        CheckCase{"SpeedABeforeDirections",
                  [](auto& t) {
                    t.speedA = "x";
                    t.dirA = {"0", "0", "0"};
                  },
                  kSpeedA},
        CheckCase{"ZeroDirAJudgedBeforeDirBIsRead",
                  [](auto& t) {
                    // The all-zero direction A is refused before any component of direction B is
                    // read.
                    t.dirA = {"0", "0", "0"};
                    t.dirB = {"a", "b", "c"};
                  },
                  kDirectionA},
        CheckCase{"MassBBeforeSpeedA",
                  [](auto& t) {
                    // Mass B is judged before speed A: both mass fields come ahead of the speeds.
                    t.massB = "-1";
                    t.speedA = "-1";
                  },
                  kMassB}),
    [](const testing::TestParamInfo<CheckCase>& info) { return info.param.name; });
// clang-format on

TEST(MvdCheck, StoresEachValueAsSoonAsItIsRead)
{
  SimState s = startedState();
  // Values that differ from the defaults show which fields the check writes.
  s.a().direction = {7, 8, 9};
  s.b().speed = 4;
  s.b().velocity = {5, 6, 7};
  ParameterTexts texts;
  texts.dirA = {"2", "letters", "1"};
  EXPECT_EQ(checkParameters(s, texts), std::optional<std::string>(messages::kDirectionA));
  EXPECT_EQ(s.a().direction, (Vec3{2, 8, 9})); // x read, y failed, z untouched
  EXPECT_EQ(s.a().directionLength, 0);
  EXPECT_EQ(s.a().mass, 10); // earlier fields stored
  EXPECT_EQ(s.a().speed, 50);
  // Speed B was set to 4 above; 30 here shows that speed B is read before direction A fails.
  EXPECT_EQ(s.b().speed, 30);
  EXPECT_EQ(s.b().velocity, (Vec3{5, 6, 7})); // components never written
}

TEST(MvdCheck, KeepsARejectedValueAndLeavesLaterFieldsAlone)
{
  SimState s = startedState();
  s.b().mass = 3;
  ParameterTexts texts;
  texts.massA = "-5";
  texts.massB = "20";
  EXPECT_TRUE(checkParameters(s, texts).has_value());
  // The rejected -5 is kept in the state. Mass B is never reached, so it keeps 3 rather than the
  // text's 20.
  EXPECT_EQ(s.a().mass, -5);
  EXPECT_EQ(s.b().mass, 3);
}

TEST(MvdCheck, TouchesNeitherPositionsNorCounters)
{
  SimState s = startedState();
  s.stepCount = 12;
  s.a().wallHits.y = 3;
  const PixelPoint posA = s.a().position, posB = s.b().position;
  EXPECT_EQ(checkParameters(s, ParameterTexts{}), std::nullopt);
  EXPECT_EQ(s.a().position, posA);
  EXPECT_EQ(s.b().position, posB);
  EXPECT_EQ(s.stepCount, 12);
  EXPECT_EQ(s.a().wallHits.y, 3);
}

// A mass of 0.04 is shown as 0.0; reading the shown text back in the next run rejects it.
TEST(MvdCheck, ShownTinyMassIsRejectedWhenReadBack)
{
  SimState s = startedState();
  ParameterTexts texts;
  texts.massA = "0.04";
  ASSERT_EQ(checkParameters(s, texts), std::nullopt);
  // Shown with one decimal, 0.04 becomes "0.0", which reads as 0 and so fails the mass check that
  // 0.04 passed.
  texts.massA = formatNumber(s.a().mass, Pattern::OneDecimal);
  EXPECT_EQ(texts.massA, "0.0");
  EXPECT_EQ(checkParameters(s, texts), std::optional<std::string>(messages::kMassA));
}

} // namespace
} // namespace spherion
