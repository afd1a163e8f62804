/*
 * Checks that RunTrajectory keeps only its latest records, oldest first, and writes them as CSV
 * under kTrajectoryHeader.
 */
#include "run_trajectory.h"

#include "physics_test_support.h"
#include "run_csv.h"
#include "sim_state.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace spherion {
namespace {

using test::stateTellingStep;

TEST(RunTrajectory, KeepsTheLatestStepsOldestFirstInTheBatchToolsFormat)
{
  // With room for 4, six records drop the first two, so the rows run from step 3 to step 6.
  RunTrajectory t(4);
  for (std::int64_t n = 1; n <= 6; ++n)
    t.record(stateTellingStep(n));
  EXPECT_EQ(t.size(), 4u);
  EXPECT_EQ(t.dropped(), 2);
  std::istringstream lines(t.csv());
  std::vector<std::string> rows;
  for (std::string line; std::getline(lines, line);)
    rows.push_back(line);
  ASSERT_EQ(rows.size(), 5u);
  // getline strips the newline, which the header constant includes.
  EXPECT_EQ(rows[0] + "\n", kTrajectoryHeader);
  EXPECT_EQ(rows[1], "3,3,1,2,-3,3,4");
  EXPECT_EQ(rows[4], "6,6,1,2,-6,3,4");
}

} // namespace
} // namespace spherion
