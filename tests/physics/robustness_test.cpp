#include "batch_run.h"
#include "parameter_check.h"
#include "physics_test_support.h"
#include "run_start.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace spherion {
namespace {

using test::allFinite;

// Fails the test at the first step that leaves a coordinate, velocity or direction that
// is not finite.
class FiniteCheck : public StepHooks {
public:
  void afterWalls(const SimState& s) override { check(s); }
  void afterImpact(const SimState& s, const ContactResult&) override { check(s); }
  bool ok = true;
  std::int64_t firstBadStep = 0;

private:
  void check(const SimState& s)
  {
    const CollisionFrame& f = s.frame;
    const bool finite = allFinite(s.a()) && allFinite(s.b()) && allFinite(f.n) && allFinite(f.c) &&
                        allFinite(f.t) && std::isfinite(f.lengthN) && std::isfinite(f.lengthC) &&
                        std::isfinite(f.lengthT);
    if (!finite && ok) {
      ok = false;
      firstBadStep = s.stepCount;
    }
  }
};

// Any input the check accepts, from any finite starting centres, runs to one of its two
// ends without a NaN or an infinity anywhere.
TEST(Robustness, AcceptedInputsNeverGiveNonFiniteValues)
{
  const std::vector<std::string> masses = {"1e100", "1e12",   "10.0",  "1",
                                           "1e-6",  "1e-300", "5e-324"};
  const std::vector<std::string> speeds = {"1e50", "1e20", "50", "30.5", "0.001", "0"};
  const std::vector<std::string> components = {"1",      "-1",    "0",      "0.5", "1e-200",
                                               "-1e300", "1e308", "5e-324", "7.7"};
  const std::vector<double> far = {230, 1e5, -1e18, 1e18 + 4096, 1e154, -1e308, 1e308};

  std::mt19937_64 rng(99);
  auto pick = [&rng](const auto& list) {
    return list[std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(rng)];
  };
  std::uniform_real_distribution<double> inside(-200, 200);
  std::bernoulli_distribution farAway(0.4);

  int runs = 0, collisions = 0;
  while (runs < 400) {
    SimState s = test::startedState();
    for (PixelPoint* pos : {&s.a().position, &s.b().position})
      for (Axis k : kAxes)
        (*pos)[k] = farAway(rng) ? pick(far) : inside(rng);
    ParameterTexts texts;
    texts.massA = pick(masses);
    texts.massB = pick(masses);
    texts.speedA = pick(speeds);
    texts.speedB = pick(speeds);
    for (int k = 0; k < 3; ++k) {
      texts.dirA[k] = pick(components);
      texts.dirB[k] = pick(components);
    }
    if (checkParameters(s, texts))
      continue; // a zero direction
    ++runs;
    FiniteCheck hooks;
    beginBatchRun(s, nullptr);
    const BatchOutcome outcome = runBatch(s, hooks);
    collisions += outcome.end == BatchEnd::Collision;
    ASSERT_TRUE(hooks.ok) << "step " << hooks.firstBadStep << " masses " << texts.massA << ", "
                          << texts.massB << " speeds " << texts.speedA << ", " << texts.speedB
                          << " A at " << s.saved.spheres[0].position.x << ","
                          << s.saved.spheres[0].position.y << "," << s.saved.spheres[0].position.z
                          << " B at " << s.saved.spheres[1].position.x << ","
                          << s.saved.spheres[1].position.y << "," << s.saved.spheres[1].position.z;
  }
  EXPECT_GE(collisions, 5); // the draw includes real impacts
}

// Centres far outside the box where the radii are lost to rounding: the spheres' contact
// points coincide, and the step goes on without a collision instead of dividing 0 by 0.
TEST(Robustness, CoincidentContactPointsAreNoCollision)
{
  SimState s = test::startedState();
  s.a().position = {1e18 + 4096, 0, 0};
  s.b().position = {1e18, 0, 0};
  ParameterTexts texts;
  texts.speedA = std::string("1000"); // a plain literal trips GCC 12's -Wrestrict at -O3
  texts.speedB = std::string("0");
  texts.dirA = {"-1", "0", "0"};
  ASSERT_EQ(checkParameters(s, texts), std::nullopt);
  FiniteCheck hooks;
  beginBatchRun(s, nullptr);
  const BatchOutcome outcome = runBatch(s, hooks);
  EXPECT_TRUE(hooks.ok) << hooks.firstBadStep;
  EXPECT_EQ(outcome.end, BatchEnd::StepLimit);
  EXPECT_EQ(s.hitCountAB, 0);
  EXPECT_LT(s.a().position.x, s.b().position.x); // A passed through B
}

} // namespace
} // namespace spherion
