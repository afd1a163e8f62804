/*
 * Checks the stair lines drawn from sampled values. stepLine turns the RunSample values of one
 * GraphSeries into time and value points: each value is held flat, and a change is drawn upright
 * at the first Jump logged since the previous sample, or at the later sample if no jump was
 * logged. A rounding tolerance keeps small changes on one level. mergedJumps joins two jump lists
 * in step order, and jumpsPerSample counts the jumps that each sample closes.
 */
#include "graph_lines.h"

#include <gtest/gtest.h>

#include <vector>

namespace spherion {
namespace {

// Samples of speed A at the given steps, ten steps a second.
std::vector<RunSample> speeds(const std::vector<std::pair<std::int64_t, double>>& at)
{
  std::vector<RunSample> out;
  for (const auto& [step, speed] : at) {
    RunSample s;
    s.step = step;
    // Time is step / 10, so a jump at 0.225 s lies between the samples of steps 2 and 3.
    s.time = static_cast<double>(step) / 10;
    s.speedA = speed;
    out.push_back(s);
  }
  return out;
}

std::vector<std::pair<double, double>> pairs(const std::vector<LinePoint>& line)
{
  std::vector<std::pair<double, double>> out;
  for (const LinePoint& p : line)
    out.emplace_back(p.time, p.value);
  return out;
}

TEST(StepLine, AChangeWithinAStepIsDrawnUprightWhereItHappened)
{
  struct Case {
    const char* what;
    std::vector<std::pair<std::int64_t, double>> samples;
    std::vector<Jump> jumps;
    std::vector<std::pair<double, double>> line;
  };
  // In the first case the jump logged for step 3 at 0.225 s follows the step-2 sample at 0.2 s.
  // The line therefore runs flat at 40 up to 0.225, drops there to 10, and stays flat up to the
  // last sample at 0.4 s.
  const Case cases[] = {
      {"a collision 0.25 into step 3: flat, upright at 0.225 s, flat",
       {{0, 40}, {1, 40}, {2, 40}, {3, 10}, {4, 10}},
       {{3, 0.225}},
       {{0, 40}, {0.225, 40}, {0.225, 10}, {0.4, 10}}},
      {"two changes in neighbouring steps: a narrow pulse, not a V",
       {{0, 5}, {1, 5}, {2, 9}, {3, 5}, {4, 5}},
       {{2, 0.15}, {3, 0.22}},
       {{0, 5}, {0.15, 5}, {0.15, 9}, {0.22, 9}, {0.22, 5}, {0.4, 5}}},
      {"no event logged between the samples: upright at the later one",
       {{0, 1}, {1, 2}},
       {},
       {{0, 1}, {0.1, 1}, {0.1, 2}}},
      {"every fourth step kept: the first event between them counts",
       {{0, 1}, {4, 1}, {8, 3}},
       {{2, 0.15}, {6, 0.55}, {7, 0.68}},
       {{0, 1}, {0.55, 1}, {0.55, 3}, {0.8, 3}}},
      {"an event in a step that changes nothing draws nothing",
       {{0, 7}, {1, 7}, {2, 7}},
       {{1, 0.05}},
       {{0, 7}, {0.2, 7}}},
      {"a single sample", {{0, 7}}, {}, {{0, 7}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pairs(stepLine(speeds(c.samples), GraphSeries::SpeedA, c.jumps)), c.line) << c.what;
  // With no samples there is no line, whatever jumps are given.
  EXPECT_TRUE(stepLine({}, GraphSeries::SpeedA, {{1, 0.1}}).empty());
}

TEST(StepLine, ChangesWithinTheRoundingAreDrawnAtTheValueDrawnLast)
{
  // The default run's energy after two collisions, and a tolerance of a billionth of it.
  const double energy = 17000.0000000000036, later = 17000.0000000000146;
  // The tolerance is 1.7e-5, while the two energies differ by about 1.1e-11.
  const double rounding = 1e-9 * 17000;
  struct Case {
    const char* what;
    std::vector<std::pair<std::int64_t, double>> samples;
    std::vector<std::pair<double, double>> line;
  };
  // A change is measured from the value drawn last, not from the previous sample. The thirds add
  // up past the tolerance only at step 4, and the step-3 value, exactly one tolerance above 0,
  // still stays flat. The line ends at the last sample's time, at the level drawn last.
  const Case cases[] = {
      {"rounding at a collision: one level line",
       {{0, energy}, {1, energy}, {2, later}, {3, later}},
       {{0, energy}, {0.3, energy}}},
      {"noise creeping up a third of the tolerance a step: drawn once it is past it",
       {{0, 0}, {1, rounding / 3}, {2, 2 * rounding / 3}, {3, rounding}, {4, 4 * rounding / 3}},
       {{0, 0}, {0.4, 0}, {0.4, 4 * rounding / 3}}},
      {"a change larger than the rounding is drawn as it is",
       {{0, energy}, {1, energy + 1}, {2, energy + 1}},
       {{0, energy}, {0.1, energy}, {0.1, energy + 1}, {0.2, energy + 1}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pairs(stepLine(speeds(c.samples), GraphSeries::SpeedA, {}, rounding)), c.line)
        << c.what;
}

TEST(StepLine, EveryEventIsCountedOnTheSampleThatFollowsIt)
{
  const std::vector<RunSample> samples = speeds({{0, 0}, {4, 0}, {8, 0}, {12, 0}});
  const std::vector<Jump> collisions = {{3, 0.25}, {9, 0.85}};
  const std::vector<Jump> rebounds = {{4, 0.31}, {4, 0.38}, {7, 0.6}, {13, 1.25}};
  const std::vector<Jump> both = mergedJumps(collisions, rebounds);
  ASSERT_EQ(both.size(), 6u);
  for (std::size_t i = 1; i < both.size(); ++i)
    EXPECT_LE(both[i - 1].step, both[i].step);
  // A jump counts on the first sample whose step is at or after its own. Step 3 goes to the step-4
  // sample and step 9 to step 12, and both rebounds at step 4 go to the step-4 sample itself.
  EXPECT_EQ(jumpsPerSample(samples, collisions), (std::vector<int>{0, 1, 0, 1}));
  // The one after the last sample is not counted yet.
  EXPECT_EQ(jumpsPerSample(samples, rebounds), (std::vector<int>{0, 2, 1, 0}));
  EXPECT_EQ(jumpsPerSample(samples, both), (std::vector<int>{0, 3, 1, 1}));
}

} // namespace
} // namespace spherion
