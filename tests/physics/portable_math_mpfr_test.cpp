// The portable maths against MPFR's exact values on a sample; tools/mathcheck measures many
// millions more.

#include "sample_error.h"

#include <gtest/gtest.h>

namespace spherion {
namespace {

using mathcheck::Function;

// One row: label names the test, f chooses the function and range is handed to measureSample.
struct SampleCase {
  const char* label;
  Function f;
  mathcheck::SampleRange range;
};

class PortableMathSample : public ::testing::TestWithParam<SampleCase> {};

INSTANTIATE_TEST_SUITE_P(
    Ranges, PortableMathSample,
    ::testing::Values(SampleCase{"SinOfARunsAngles", Function::Sin, {4, 2}},
                      SampleCase{"CosOfARunsAngles", Function::Cos, {4, 2}},
                      SampleCase{"SinUpToTwoToTheTwenty", Function::Sin, {1.6e6, 20}},
                      SampleCase{"CosUpToTwoToTheTwenty", Function::Cos, {1.6e6, 20}},
                      SampleCase{"AtanNearTheTable", Function::Atan, {100, 8}},
                      SampleCase{"AtanEverywhere", Function::Atan, {2, 1023}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_P(PortableMathSample, StaysWithinOneUlp)
{
  const SampleCase& c = GetParam();
  const auto error = mathcheck::measureSample(c.f, c.range, 50'000, 7);
  // Any sampled argument more than one ulp off fails, and the worst error with its argument is
  // printed so it can be tried again.
  EXPECT_EQ(error.overOneUlp, 0) << "worst " << error.worstUlps << " ulp at "
                                 << error.worstArgument;
  // The worst error itself must also be at most one ulp.
  EXPECT_LE(error.worstUlps, 1.0);
}

} // namespace
} // namespace spherion
