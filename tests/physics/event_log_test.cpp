#include "batch_run.h"
#include "event_log.h"
#include "parameter_check.h"
#include "physics_test_support.h"
#include "run_start.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace spherion {
namespace {

using test::startedState;

struct RunSetup {
  ParameterTexts texts;
  std::optional<PixelPoint> posA, posB;
};

SimState acceptedState(const RunSetup& setup)
{
  SimState s = startedState();
  EXPECT_EQ(checkParameters(s, setup.texts), std::nullopt);
  if (setup.posA)
    s.a().position = *setup.posA;
  if (setup.posB)
    s.b().position = *setup.posB;
  return s;
}

// A alone moves, along +x from the middle of the box at the given speed; B stays at rest.
RunSetup alongX(const char* speed)
{
  RunSetup setup;
  setup.texts.speedA = speed;
  setup.texts.dirA = {"1", "0", "0"};
  setup.texts.speedB = "0";
  return setup;
}

// Every hook as the run calls it, to see that a log in between passes them all on.
using test::CountingHooks;

// From the centre plane the wall plane is 212.5 away, and the step moves A by L = 0.3 v. The
// first rebound comes at 212.5 / L steps of run time, the second 425 / L steps later; each
// falls in the step that the whole steps before it do not reach.
class WallTimes : public testing::TestWithParam<const char*> {};

TEST_P(WallTimes, FollowTheDistanceFlown)
{
  SimState s = acceptedState(alongX(GetParam()));
  beginBatchRun(s, nullptr);
  EventLog log;
  StepHooks quiet;
  LoggedHooks hooks(log, quiet);
  runBatch(s, hooks);

  const double stepLength = std::atof(GetParam()) * 0.3;
  // The run time of both rebounds, in steps.
  const double first = 212.5 / stepLength;
  const double second = std::floor(first) + 1 + 425 / stepLength;
  ASSERT_GE(log.rebounds().size(), 2u);
  const WallRebound& r1 = log.rebounds()[0];
  const WallRebound& r2 = log.rebounds()[1];
  EXPECT_EQ(r1.step, static_cast<std::int64_t>(std::floor(first)) + 1);
  EXPECT_NEAR(r1.time, first / 10, 1e-9);
  EXPECT_EQ(r2.step, r1.step + static_cast<std::int64_t>(std::floor(425 / stepLength)) + 1);
  EXPECT_NEAR(r2.time, second / 10, 1e-9);
  for (const WallRebound& r : log.rebounds()) {
    EXPECT_EQ(r.sphere, SphereId::A);
    EXPECT_EQ(r.axes, 1u) << "x only";
  }
  EXPECT_EQ(static_cast<std::int64_t>(log.rebounds().size()), s.a().wallHits.x);
  EXPECT_TRUE(log.collisions().empty());
}

INSTANTIATE_TEST_SUITE_P(Speeds, WallTimes, testing::Values("50", "7", "123.4", "333"));

TEST(EventLog, HeadOnCollisionOfUnequalMassesIsTheElasticOne)
{
  // A (mass 3) at -50 runs into B (mass 1) at +50: the gap of 80 closes at 60, so they touch
  // after 4/3 of run time, 4.44 steps, at x = 10/3 and 70/3.
  RunSetup setup;
  setup.texts.massA = "3";
  setup.texts.massB = "1";
  setup.texts.speedA = "40";
  setup.texts.speedB = "20";
  setup.texts.dirA = {"1", "0", "0"};
  setup.texts.dirB = {"-1", "0", "0"};
  setup.posA = PixelPoint{-50, 0, 0};
  setup.posB = PixelPoint{50, 0, 0};
  SimState s = acceptedState(setup);
  beginBatchRun(s, nullptr);
  EventLog log;
  StepHooks quiet;
  LoggedHooks hooks(log, quiet);
  ASSERT_EQ(runBatch(s, hooks).end, BatchEnd::Collision);

  ASSERT_EQ(log.collisions().size(), 1u);
  EXPECT_TRUE(log.rebounds().empty());
  const Collision& c = log.collisions()[0];
  const double touch = 80.0 / 60.0 / 0.3;
  EXPECT_EQ(c.step, 5);
  EXPECT_NEAR(c.time, touch / 10, 1e-12);
  const auto expectPoint = [](const PixelPoint& got, const PixelPoint& want, const char* what) {
    for (Axis k : kAxes)
      EXPECT_NEAR(got[k], want[k], 1e-9) << what << " " << static_cast<int>(k);
  };
  expectPoint(c.contactA, {10.0 / 3, 0, 0}, "contact A");
  expectPoint(c.contactB, {70.0 / 3, 0, 0}, "contact B");
  expectPoint(c.normal, {-1, 0, 0}, "normal");
  expectPoint(c.velocityBeforeA, {40, 0, 0}, "A before");
  expectPoint(c.velocityBeforeB, {-20, 0, 0}, "B before");
  // Closed form: vA' = ((mA - mB) vA + 2 mB vB) / (mA + mB), vB' likewise.
  expectPoint(c.velocityAfterA, {10, 0, 0}, "A after");
  expectPoint(c.velocityAfterB, {70, 0, 0}, "B after");
  expectPoint(c.momentumBefore, {100, 0, 0}, "momentum before");
  expectPoint(c.momentumAfter, {100, 0, 0}, "momentum after");
  EXPECT_NEAR(c.energyBefore, 2600, 1e-9);
  EXPECT_NEAR(c.energyAfter, 2600, 1e-9);
}

struct CountCase {
  const char* label;
  RunSetup setup;
  unsigned cornerAxes; // a rebound from these axes at once must be among the records; 0: none
  bool collides;
};

void PrintTo(const CountCase& c, std::ostream* os)
{
  *os << c.label;
}

RunSetup fromCentre(std::array<std::string, 3> dirA)
{
  RunSetup setup = alongX("60");
  setup.texts.dirA = dirA;
  setup.posA = PixelPoint{0, 0, 0};
  return setup;
}

RunSetup mixed()
{
  RunSetup setup;
  setup.texts.massA = "1";
  setup.texts.massB = "7";
  setup.texts.speedA = "80";
  setup.texts.speedB = "45";
  setup.texts.dirA = {"0.3", "1", "-0.2"};
  setup.texts.dirB = {"-1", "0.5", "0.7"};
  return setup;
}

class RecordsAndCounters : public testing::TestWithParam<CountCase> {};

// Animated steps, without the batch run's end at the first collision.
void runSteps(SimState& s, StepHooks& hooks)
{
  beginAnimatedRun(s, hooks.setUpObserver());
  for (int n = 0; n < 8000; ++n)
    timeStep(s, RunMode::Animated, hooks);
}

TEST_P(RecordsAndCounters, AddUpAndTheLogChangesNothing)
{
  SimState plain = acceptedState(GetParam().setup);
  CountingHooks plainHooks;
  runSteps(plain, plainHooks);

  SimState s = acceptedState(GetParam().setup);
  EventLog log;
  CountingHooks counting;
  LoggedHooks hooks(log, counting);
  runSteps(s, hooks);

  for (std::size_t i = 0; i < s.spheres.size(); ++i)
    EXPECT_TRUE(test::sameMotion(s.spheres[i], plain.spheres[i])) << i;
  EXPECT_EQ(s.frame.n, plain.frame.n);
  EXPECT_EQ(s.frame.lengthN, plain.frame.lengthN);
  EXPECT_EQ(counting.observer.shown.size(), plainHooks.observer.shown.size());
  EXPECT_EQ(counting.wallSteps, plainHooks.wallSteps);
  EXPECT_EQ(counting.rebounds, static_cast<int>(log.rebounds().size()));
  EXPECT_EQ(counting.touches, counting.impacts);
  EXPECT_EQ(counting.impacts, static_cast<int>(log.collisions().size()));

  WallCounts hitsA{}, hitsB{};
  bool cornerSeen = false;
  std::int64_t lastStep = 0;
  for (const WallRebound& r : log.rebounds()) {
    ASSERT_NE(r.axes, 0u);
    for (Axis k : kAxes)
      (r.sphere == SphereId::A ? hitsA : hitsB)[k] += r.reflected(k) ? 1 : 0;
    cornerSeen = cornerSeen || r.axes == GetParam().cornerAxes;
    EXPECT_GE(r.step, lastStep);
    EXPECT_GE(r.time, (r.step - 1) / 10.0);
    EXPECT_LE(r.time, r.step / 10.0);
    lastStep = r.step;
  }
  EXPECT_EQ(hitsA, s.a().wallHits);
  EXPECT_EQ(hitsB, s.b().wallHits);
  EXPECT_EQ(cornerSeen, GetParam().cornerAxes != 0);
  EXPECT_EQ(static_cast<std::int64_t>(log.collisions().size()), s.hitCountAB);
  EXPECT_EQ(s.hitCountAB > 0, GetParam().collides);

  for (const Collision& c : log.collisions()) {
    const double scale = std::fabs(s.a().mass * s.a().speed) + std::fabs(s.b().mass * s.b().speed);
    for (Axis k : kAxes)
      EXPECT_NEAR(c.momentumAfter[k], c.momentumBefore[k], 1e-12 * scale) << "step " << c.step;
    EXPECT_NEAR(c.energyAfter, c.energyBefore, 1e-12 * c.energyBefore) << "step " << c.step;
    EXPECT_NEAR(std::hypot(c.normal.x, c.normal.y, c.normal.z), 1, 1e-12);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, RecordsAndCounters,
    testing::Values(CountCase{"ProgramDefaults", {}, 0, true},
                    CountCase{"CornerOfTwoWalls", fromCentre({"1", "1", "0"}), 0b011u, false},
                    CountCase{"CornerOfThreeWalls", fromCentre({"1", "1", "1"}), 0b111u, false},
                    CountCase{"UnequalMassesObliquely", mixed(), 0, true}),
    test::rowLabel);

} // namespace
} // namespace spherion
