// What the README promises a user about the input fields, against the input check's own bounds.
#include "parameter_check.h"
#include "tool_process.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace spherion::test {
namespace {

// The bound the README's table of accepted values gives in the row for `row`.
double stated(const std::string& readme, const std::string& row)
{
  const std::regex pattern("\\| " + row + " \\|[^|\\n]*?(1e[0-9]+)");
  std::smatch match;
  if (!std::regex_search(readme, match, pattern)) {
    ADD_FAILURE() << "README.md has no row \"" << row << "\" with a bound";
    return 0;
  }
  return std::stod(match[1].str());
}

TEST(Readme, StatesTheInputChecksBounds)
{
  const std::string readme = readFile(SPHERION_README);
  EXPECT_EQ(stated(readme, "mass"), kMaxMass);
  EXPECT_EQ(stated(readme, "speed"), kMaxSpeed);
}

} // namespace
} // namespace spherion::test
