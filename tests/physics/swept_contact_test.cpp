/*
 * Checks sweptContact, which takes two spheres as a radius with a start and an end centre for one
 * step and reports whether and when they touch. One parameterised test runs a table of sweeps. For
 * each it checks the contact kind and, when there is contact, the entry fraction tIn and that the
 * reported contact centres are exactly the sum of the radii apart. For no contact it checks that
 * the results hold -1. Two further tests check the entry and leave positions along the segments,
 * and radii that differ.
 */
#include "swept_contact.h"

#include <gtest/gtest.h>

#include <cmath>

#include <ostream>
#include <string>

namespace spherion {
namespace {

constexpr double kR = 10; // both radii: centres touch 20 apart

// One sweep: each sphere's centre at the start and end of the step, the expected kind of contact
// and the expected tIn; cases with no contact carry 0 there, which is never read.
struct SweepCase {
  std::string name;
  PixelPoint a0, a1, b0, b1;
  Contact contact;
  double tIn; // checked when there is contact
};

// gtest prints a parameter through this overload, so a failure names the case instead of dumping
// its bytes.
void PrintTo(const SweepCase& c, std::ostream* os)
{
  *os << c.name;
}

class ColJudgeCases : public testing::TestWithParam<SweepCase> {};

TEST_P(ColJudgeCases, Outcome)
{
  const SweepCase& c = GetParam();
  // Each sphere is given as {radius, start centre, end centre}, both with radius kR.
  const ContactResult r = sweptContact({{kR, c.a0, c.a1}, {kR, c.b0, c.b1}});
  EXPECT_EQ(r.contact, c.contact);
  // With no contact, tIn, tOut and the positions checked here all come back as -1, and nothing
  // else is compared.
  if (c.contact == Contact::None) {
    EXPECT_EQ(r.tIn, -1);
    EXPECT_EQ(r.tOut, -1);
    EXPECT_EQ(r.contactA, (PixelPoint{-1, -1, -1}));
    EXPECT_EQ(r.leaveB, (PixelPoint{-1, -1, -1}));
    return;
  }
  // For HeadOnInsideTheStep the gap between centres is 30 - 20t, which reaches 20 at t = 0.5.
  EXPECT_NEAR(r.tIn, c.tIn, 1e-12);
  // At tIn the centres are the sum of the radii apart.
  double d2 = 0;
  for (Axis k : kAxes)
    d2 += (r.contactA[k] - r.contactB[k]) * (r.contactA[k] - r.contactB[k]);
  // 400 is (kR + kR) squared; the tolerance allows for rounding in the positions.
  EXPECT_NEAR(d2, 400, 1e-9);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Sweeps, ColJudgeCases,
    testing::Values(
        SweepCase{"HeadOnInsideTheStep", {0, 0, 0}, {10, 0, 0}, {30, 0, 0}, {20, 0, 0},
                  Contact::Crossing, 0.5},
        SweepCase{"OneAtRest", {0, 0, 0}, {0, 0, 0}, {0, 50, 0}, {0, 10, 0},
                  Contact::Crossing, 0.75},
        SweepCase{"ObliqueIn3d", {0, 0, 0}, {6, 6, 6}, {20, 20, 20}, {14, 14, 14},
                  Contact::Crossing, (20 * std::sqrt(3.0) - 20) / (12 * std::sqrt(3.0))},
        SweepCase{"TouchAtTheStart", {0, 0, 0}, {5, 0, 0}, {20, 0, 0}, {20, 0, 0},
                  Contact::Crossing, 0},
        SweepCase{"TouchAtTheEnd", {0, 0, 0}, {5, 0, 0}, {30, 0, 0}, {25, 0, 0},
                  Contact::Crossing, 1},
        SweepCase{"Grazing", {0, 0, 0}, {0, 0, 0}, {-10, 20, 0}, {10, 20, 0},
                  Contact::Grazing, 0.5},
        SweepCase{"GrazingAtTheEnd", {0, 0, 0}, {0, 0, 0}, {-20, 20, 0},
                  {0, 20, 0}, Contact::Grazing, 1},
        // Touching at the start and moving tangentially: neither closing nor parting, so
        // nothing to resolve; reported, it would repeat in every step and hold them fast.
        SweepCase{"TouchingAndSlidingPast", {0, 10, 0}, {5, 10, 0}, {0, -10, 0},
                  {-3, -10, 0}, Contact::None, 0},
        SweepCase{"TouchingAndSlidingObliquely", {0, 0, 0}, {0, 0, 7}, {12, 16, 0},
                  {28, 4, 5}, Contact::None, 0},
        SweepCase{"TouchingOneAtRestOtherSliding", {0, 0, 0}, {0, 0, 0}, {0, 20, 0},
                  {0, 20, 9}, Contact::None, 0},
        SweepCase{"TouchingAndParting", {0, 0, 0}, {-5, 0, 0}, {20, 0, 0},
                  {20, 0, 0}, Contact::None, 0},
        SweepCase{"OverlapAtTheStart", {0, 0, 0}, {3, 0, 0}, {10, 0, 0}, {8, 0, 0},
                  Contact::None, 0},
        SweepCase{"ContactAfterTheStep", {0, 0, 0}, {5, 0, 0}, {40, 0, 0},
                  {35, 0, 0}, Contact::None, 0},
        SweepCase{"Misses", {0, 0, 0}, {10, 0, 0}, {30, 25, 0}, {20, 25, 0},
                  Contact::None, 0},
        SweepCase{"BothAtRest", {0, 0, 0}, {0, 0, 0}, {20, 0, 0}, {20, 0, 0},
                  Contact::None, 0},
        SweepCase{"SameVelocityOverlapping", {0, 0, 0}, {7, 1, 2}, {5, 0, 0},
                  {12, 1, 2}, Contact::None, 0},
        // Centres so far apart that the squares overflow: inf - inf must not pass as contact.
        SweepCase{"FarApartHugeCoordinates", {-1e308, 0, 0}, {-1e308, 15, 0},
                  {1e308, 0, 0}, {1e308, 0, 0}, Contact::None, 0},
        SweepCase{"FarApartSquaresOverflow", {0, 0, 0}, {0, 0, 0}, {1e200, 0, 0},
                  {0.99e200, 0, 0}, Contact::None, 0}),
    [](const testing::TestParamInfo<SweepCase>& info) { return info.param.name; });
// clang-format on

TEST(ColJudge, ContactAndLeavePositionsLieOnTheSegments)
{
  const PixelPoint a0{0, 0, 0}, a1{10, 0, 0}, b0{30, 0, 0}, b1{20, 0, 0};
  const ContactResult r = sweptContact({{kR, a0, a1}, {kR, b0, b1}});
  ASSERT_TRUE(r.touched());
  // A is at 10t and B at 30 - 10t, so |30 - 20t| = 20 gives t = 0.5 on the way in and t = 2.5 once
  // they have passed through each other.
  EXPECT_EQ(r.tIn, 0.5);
  EXPECT_EQ(r.tOut, 2.5); // may lie beyond the step
  // The positions at tIn: A at 10 * 0.5 = 5 and B at 30 - 5 = 25; at tOut = 2.5 they have swapped
  // places.
  EXPECT_EQ(r.contactA, (PixelPoint{5, 0, 0}));
  EXPECT_EQ(r.contactB, (PixelPoint{25, 0, 0}));
  EXPECT_EQ(r.leaveA, (PixelPoint{25, 0, 0}));
  EXPECT_EQ(r.leaveB, (PixelPoint{5, 0, 0}));
}

TEST(ColJudge, UnequalRadiiTouchAtTheirSum)
{
  // The radii 4 and 16 sum to 20. The gap 40 - 20t reaches 20 only at t = 1, which is contact at
  // the very end of the step.
  const ContactResult r = sweptContact({{4, {0, 0, 0}, {0, 10, 0}}, {16, {0, 40, 0}, {0, 30, 0}}});
  ASSERT_TRUE(r.touched());
  EXPECT_EQ(r.tIn, 1);
  EXPECT_EQ(r.contactA.y, 10);
  EXPECT_EQ(r.contactB.y, 30);
}

} // namespace
} // namespace spherion
