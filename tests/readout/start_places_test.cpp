/*
 * Tests checkStartPlaces, which returns no problem when each sphere lies wholly inside the box and
 * apart from the other. Otherwise it returns a problem whose kind names sphere A or sphere B as
 * outside, or the pair as overlapping. describeStartPlaceProblem turns such a problem into a
 * message giving the place and the limit. The last test drives random batch runs to a collision
 * and checks that the places they end in are not refused as overlapping.
 */
#include "batch_run.h"
#include "parameter_check.h"
#include "physics_test_support.h"
#include "run_start.h"
#include "start_places.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace spherion {
namespace {

using Kind = StartPlaceProblem::Kind;
using test::startedState;

struct PlaceCase {
  const char* label;
  PixelPoint a, b;
  std::optional<Kind> refused;
};

// The box reaches 222.5 from the middle and both radii are 10: a centre may lie up to 212.5
// out on every axis, and the centres at least 20 apart. Touching is allowed.
TEST(StartPlaces, EachSphereWhollyInsideTheBoxAndApartFromTheOther)
{
  // A NaN or infinite coordinate is expected to be refused as outside, like any far one.
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // 20/√2 on both x and y puts the centres 20 apart, the sum of the radii, so the spheres just
  // touch.
  const double diagonal = 20 / std::sqrt(2.0);
  const PlaceCase cases[] = {
      {"start-up places", {0, 111.25, 0}, {0, -111.25, 0}, std::nullopt},
      {"touching, one above the other", {0, 0, 10}, {0, 0, -10}, std::nullopt},
      {"touching on a diagonal", {diagonal, diagonal, 0}, {0, 0, 0}, std::nullopt},
      {"in opposite corners, touching three walls",
       {212.5, 212.5, 212.5},
       {-212.5, -212.5, -212.5},
       std::nullopt},
      {"A far outside", {1000, 0, 0}, {0, -111.25, 0}, Kind::OutsideA},
      {"A beyond anything", {1e308, 0, 0}, {0, -111.25, 0}, Kind::OutsideA},
      {"A through a wall", {0, 0, -212.6}, {0, -111.25, 0}, Kind::OutsideA},
      {"A at infinity", {0, inf, 0}, {0, -111.25, 0}, Kind::OutsideA},
      {"A nowhere", {nan, 0, 0}, {0, -111.25, 0}, Kind::OutsideA},
      {"B through a wall", {0, 0, 0}, {212.50001, 0, 0}, Kind::OutsideB},
      {"overlapping", {0, 0, 5}, {0, 0, -5}, Kind::Overlap},
      {"in one place", {0, 0, 0}, {0, 0, 0}, Kind::Overlap},
      {"overlapping by a hair", {0, 0, 10}, {0, 0, -9.9999}, Kind::Overlap},
  };
  for (const PlaceCase& c : cases) {
    SimState s = startedState();
    for (Axis k : kAxes) {
      s.a().position[k] = c.a[k];
      s.b().position[k] = c.b[k];
    }
    const auto problem = checkStartPlaces(s);
    ASSERT_EQ(problem.has_value(), c.refused.has_value()) << c.label;
    if (problem) {
      EXPECT_EQ(problem->kind, *c.refused) << c.label;
    }
  }
}

TEST(StartPlaces, SayWhereAndWhatTheLimitIs)
{
  SimState s = startedState();
  s.a().position = {1000, 0, 0};
  EXPECT_EQ(describeStartPlaceProblem(*checkStartPlaces(s)),
            "sphere A at (1000, 0, 0) is not wholly inside the box: each coordinate of its "
            "centre must lie from -212.5 to 212.5");
  // Centres at z = 1.5 and z = -1.5 lie 3 apart, less than the 20 the two radii need.
  s.a().position = {0, 0, 1.5};
  s.b().position = {0, 0, -1.5};
  EXPECT_EQ(describeStartPlaceProblem(*checkStartPlaces(s)),
            "the spheres overlap: their centres are 3 apart, less than 20");
}

// Where batch runs end in a collision the spheres touch, up to rounding: such places, which
// a saved scenario keeps, must open again.
TEST(StartPlaces, ContactsThatRunsEndInPass)
{
  // A fixed seed makes the 300 runs the same on every pass.
  std::mt19937 random(20240611);
  std::uniform_real_distribution<double> component(-1, 1);
  int collisions = 0;
  for (int run = 0; run < 300; ++run) {
    SimState s = startedState();
    ParameterTexts texts;
    for (int k = 0; k < 3; ++k) {
      // Random components in [-1, 1] are written as text, so each run goes through the same check
      // as typed input.
      texts.dirA[k] = std::to_string(component(random));
      texts.dirB[k] = std::to_string(component(random));
    }
    ASSERT_EQ(checkParameters(s, texts), std::nullopt);
    beginBatchRun(s, nullptr);
    StepHooks hooks;
    if (runBatch(s, hooks).end != BatchEnd::Collision)
      continue;
    ++collisions;
    const auto problem = checkStartPlaces(s);
    // Only a refusal as overlapping fails here: the collision leaves the spheres touching, and
    // rounding must not bring them under 20 apart.
    EXPECT_FALSE(problem && problem->kind == Kind::Overlap)
        << "run " << run << ": " << describeStartPlaceProblem(*problem);
  }
  // More than 30 of the 300 runs must collide, so the check above cannot pass by skipping every
  // run.
  EXPECT_GT(collisions, 30);
}

} // namespace
} // namespace spherion
