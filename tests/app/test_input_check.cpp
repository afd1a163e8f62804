/*
 * Checks that bad input in the configuration window is turned away by either run button, with one
 * error box and no other effect. A parameterised test crosses each rejected case with "cmdStart"
 * and "cmdSimulation". Before typing, a finished batch run leaves a saved motion. snapshotOf
 * flattens that motion to numbers, which are compared after the click. A last test shows that
 * direction components read before a bad one stay in the state.
 */
#include "app_fixture.h"

#include "parameter_check.h"
#include "sim_state.h"

namespace spherion::testing {
namespace {

struct RejectedCase {
  const char* label;
  // Field name to typed text. std::map types these in key order, so "txtDA(0)" comes before
  // "txtDA(1)".
  std::map<QString, QString> typed;
  const char* message;
};

// Google Test calls this to print a parameter, so failure output shows only the case label.
void PrintTo(const RejectedCase& c, std::ostream* os)
{
  *os << c.label;
}

class RejectedInputTest
    : public AppTest,
      public ::testing::WithParamInterface<std::tuple<RejectedCase, const char*>> {};

// The snapshot fields a rejected input must leave alone.
std::vector<double> snapshotOf(const SimState& s)
{
  const Motion& m = s.saved;
  std::vector<double> all{m.frame.lengthN, m.frame.lengthC, m.frame.lengthT};
  for (const SphereMotion& sphere : m.spheres)
    all.insert(all.end(), {sphere.speed, sphere.directionLength});
  // This reads spheres 0 and 1, so the saved motion must hold at least two spheres.
  for (const Vec3* v : {&m.spheres[0].velocity, &m.spheres[1].velocity, &m.spheres[0].direction,
                        &m.spheres[1].direction, &m.spheres[0].position, &m.spheres[1].position,
                        &m.frame.n, &m.frame.c, &m.frame.t})
    all.insert(all.end(), {v->x, v->y, v->z});
  return all;
}

TEST_P(RejectedInputTest, ShowsExactlyOneMessageAndChangesNothingElse)
{
  const auto& [c, buttonName] = GetParam();
  // A finished batch run first, so that a snapshot is there to be kept.
  click("cmdSimulation");
  app->closeBatchStatus();
  const std::vector<double> snapshot = snapshotOf(app->state());
  const int beeps = fakes.beeper.beeps;

  for (const auto& [name, text] : c.typed)
    type(name, text);
  const auto textsBefore = configTexts();
  // The box is ticked before the click and must still be ticked afterwards; a rejection does not
  // reset it.
  config()->findChild<QCheckBox*>("chkCS")->setChecked(true);

  click(QLatin1String(buttonName));

  // An ASSERT, so front() below is never read from an empty list.
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  const FakeMessages::Box& box = fakes.messages.boxes.front();
  EXPECT_TRUE(box.error);
  EXPECT_EQ(box.title, "error");
  EXPECT_EQ(box.text, QString::fromUtf8(c.message));
  EXPECT_EQ(box.parent, config());

  EXPECT_EQ(configTexts(), textsBefore);
  EXPECT_EQ(runButtons(), allRunButtons(true));
  EXPECT_TRUE(config()->findChild<QCheckBox*>("chkCS")->isChecked());
  EXPECT_EQ(app->statusWindow(), nullptr);
  EXPECT_EQ(fakes.beeper.beeps, beeps);
  EXPECT_EQ(snapshotOf(app->state()), snapshot);
}

// Empty text and letters fail like zero. "-0" and "0.0" both count as zero components.
const RejectedCase kRejected[] = {
    {"MassAZero", {{"txtMA", "0"}}, messages::kMassA},
    {"MassANegative", {{"txtMA", "-5"}}, messages::kMassA},
    {"MassAEmpty", {{"txtMA", ""}}, messages::kMassA},
    {"MassALetters", {{"txtMA", "ten"}}, messages::kMassA},
    {"MassBZero", {{"txtMB", "0.0"}}, messages::kMassB},
    {"SpeedANegative", {{"txtVA", "-1"}}, messages::kSpeedA},
    {"SpeedBNegative", {{"txtVB", "-0.1"}}, messages::kSpeedB},
    {"DirectionAZero",
     {{"txtDA(0)", "0"}, {"txtDA(1)", "0"}, {"txtDA(2)", "0"}},
     messages::kDirectionA},
    {"DirectionALetters", {{"txtDA(0)", "2"}, {"txtDA(1)", "abc"}}, messages::kDirectionA},
    {"DirectionBLetters", {{"txtDB(2)", "z"}}, messages::kDirectionB},
    {"DirectionBZero",
     {{"txtDB(0)", "0"}, {"txtDB(1)", "-0"}, {"txtDB(2)", "0.0"}},
     messages::kDirectionB},
    // Only the first failure is reported.
    {"MassAAndSpeedB", {{"txtMA", "0"}, {"txtVB", "-1"}}, messages::kMassA},
    {"DirectionABeforeB",
     {{"txtDA(0)", "0"}, {"txtDA(1)", "0"}, {"txtDA(2)", "0"}, {"txtDB(0)", "x"}},
     messages::kDirectionA},
};

INSTANTIATE_TEST_SUITE_P(BothRunButtons, RejectedInputTest,
                         ::testing::Combine(::testing::ValuesIn(kRejected),
                                            ::testing::Values("cmdStart", "cmdSimulation")),
                         [](const auto& info) {
                           // For example, "MassAZero_cmdStart".
                           return std::string(std::get<0>(info.param).label) + "_" +
                                  std::get<1>(info.param);
                         });

// Components are read in order until one fails. Here x keeps 2, y fails and stays 0, and z is
// never read, so the typed 1 is not stored.
TEST_F(AppTest, DirectionComponentsReadBeforeARejectionStayInTheState)
{
  type("txtDA(0)", "2");
  type("txtDA(1)", "letters");
  type("txtDA(2)", "1");
  click("cmdStart");
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_EQ(app->state().a().direction.x, 2);
  EXPECT_EQ(app->state().a().direction.y, 0);
  EXPECT_EQ(app->state().a().direction.z, 0);
}

} // namespace
} // namespace spherion::testing
