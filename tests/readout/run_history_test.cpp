/*
 * Tests RunHistory, which records samples up to kCapacity and, once full, thins them and doubles
 * its stride, and sampleOf, which turns a state into one sample.
 */
#include "run_history.h"

#include "physics_test_support.h"
#include "sim_state.h"

#include <gtest/gtest.h>

namespace spherion {
namespace {

using test::stateTellingStep;

TEST(RunHistory, HalvesItsResolutionWhenFullAndStaysEvenlySpread)
{
  RunHistory h;
  const std::int64_t steps = 5 * RunHistory::kCapacity + 3;
  for (std::int64_t n = 0; n <= steps; ++n) {
    h.record(stateTellingStep(n));
    ASSERT_LE(h.samples().size(), RunHistory::kCapacity) << n;
  }
  // After 5 × kCapacity + 3 steps the stride is 8, and sample i holds step 8i, so the kept steps
  // stay evenly spread from step 0.
  EXPECT_EQ(h.stride(), 8);
  ASSERT_GE(h.samples().size(), RunHistory::kCapacity / 2);
  for (std::size_t i = 0; i < h.samples().size(); ++i)
    ASSERT_DOUBLE_EQ(h.samples()[i].speedB, static_cast<double>(i) * 8) << i;
  EXPECT_GT(h.samples().back().speedB, static_cast<double>(steps - 8));

  h.restart();
  EXPECT_TRUE(h.samples().empty());
  EXPECT_EQ(h.stride(), 1);
}

TEST(RunHistory, TakesTheTotalsFromTheState)
{
  const RunSample s = sampleOf(stateTellingStep(4));
  EXPECT_DOUBLE_EQ(s.time, 0.4);
  EXPECT_DOUBLE_EQ(s.speedA, 3);
  EXPECT_DOUBLE_EQ(s.momentum.x, 6);
  EXPECT_DOUBLE_EQ(s.energy, 9); // only the components count: B's speed has no direction
}

} // namespace
} // namespace spherion
