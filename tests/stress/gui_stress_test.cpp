#include "event_driver.h"

#include <gtest/gtest.h>

#include <iostream>

namespace spherion::stress {
namespace {

constexpr int kEventsPerSeed = 1500;

class GuiStress : public ::testing::TestWithParam<std::uint32_t> {};

// Thousands of random clicks, keys, ticks, texts and closes across all windows: after every
// one the program is alive, agrees with the protocol's phase and has no NaN in its state.
// The phases reached are asserted too, so the hard parts are never skipped in silence.
TEST_P(GuiStress, RandomEventsKeepTheProtocol)
{
  Tally tally;
  std::string failure;
  {
    EventDriver driver(GetParam(), tally);
    failure = driver.run(kEventsPerSeed);
  }
  EXPECT_EQ(failure, "");
  std::cout << "seed " << GetParam() << ":\n" << tally.report();
  for (int p = 0; p < kPhaseCount; ++p) {
    const char* name = phaseName(static_cast<Phase>(p));
    EXPECT_GT(tally.phasesEntered[p], 0) << name << " never reached";
    RecordProperty(name, static_cast<int>(tally.phasesEntered[p]));
  }
  EXPECT_GT(tally.collisions, 0);
  EXPECT_GT(tally.programs, 1) << "no quit and fresh start";
}

INSTANTIATE_TEST_SUITE_P(Seeds, GuiStress, ::testing::Values(1u, 2u, 3u, 4u, 5u));

} // namespace
} // namespace spherion::stress
