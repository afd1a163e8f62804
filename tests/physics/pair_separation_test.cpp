// Overlapping spheres are parted along their line of centres until they just touch, without
// moving their centre of mass, unless a wall stands in the way of one of them.
#include "pair_separation.h"
#include "physics_test_support.h"

#include <gtest/gtest.h>

namespace spherion {
namespace {

using test::startedState;

struct PartingCase {
  const char* label;
  PixelPoint a, b;
  double massA, massB;
  bool centreOfMassKept; // else a wall held one of them
};

void PrintTo(const PartingCase& c, std::ostream* os)
{
  *os << c.label;
}

class Parting : public testing::TestWithParam<PartingCase> {};

TEST_P(Parting, TheyEndTouchingInsideTheBox)
{
  const PartingCase& c = GetParam();
  SimState s = startedState();
  s.a().position = c.a;
  s.b().position = c.b;
  s.a().mass = c.massA;
  s.b().mass = c.massB;
  const auto centreOfMass = [&] {
    return (s.a().position * s.a().mass + s.b().position * s.b().mass) / (c.massA + c.massB);
  };
  const PixelPoint centreBefore = centreOfMass();
  const Vec3 lineBefore = (c.a - c.b) / length(c.a - c.b);

  separateOverlap(s);

  const double reach = s.a().radius + s.b().radius;
  EXPECT_NEAR(length(s.a().position - s.b().position), reach, 1e-12 * reach);
  const Vec3 line = (s.a().position - s.b().position) / reach;
  EXPECT_NEAR(dot(line, lineBefore), 1, 1e-12) << "they part along the line they were on";
  for (const Sphere& sphere : s.spheres)
    EXPECT_TRUE(clearOfWalls(sphere.radius - 1e-9, s.traceHalf, sphere.position))
        << "pushed through a wall";
  if (c.centreOfMassKept) {
    EXPECT_NEAR(length(centreOfMass() - centreBefore), 0, 1e-12 * s.traceHalf);
  }
}

constexpr double kCentreAtWall = kBoxHalf - 10; // where a centre touches a wall, radius 10

INSTANTIATE_TEST_SUITE_P(
    Overlaps, Parting,
    testing::Values(
        PartingCase{"EqualInTheOpen", {5, 0, 0}, {0, 0, 0}, 1, 1, true},
        PartingCase{"HeavyMovesLittle", {3, 4, 0}, {0, 0, 0}, 1000, 1, true},
        PartingCase{"Oblique", {1, -2, 3}, {-4, 1, 2}, 2, 7, true},
        // B against the right wall: A, behind it, takes the whole overlap.
        PartingCase{
            "HeldByTheWall", {kCentreAtWall - 12, 0, 0}, {kCentreAtWall, 0, 0}, 100, 1, false},
        // In a corner, the line of centres points into both walls.
        PartingCase{"HeldInACorner",
                    {kCentreAtWall - 8, kCentreAtWall - 8, 0},
                    {kCentreAtWall, kCentreAtWall, 0},
                    1,
                    1,
                    false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(Parting, LeavesSpheresThatDoNotOverlapOrHaveNoLine)
{
  for (const PixelPoint a : {PixelPoint{20, 0, 0}, PixelPoint{30, 1, 0}, PixelPoint{0, 0, 0}}) {
    SimState s = startedState();
    s.a().position = a;
    s.b().position = {0, 0, 0};
    separateOverlap(s);
    EXPECT_EQ(s.a().position, a);
    EXPECT_EQ(s.b().position, (PixelPoint{0, 0, 0}));
  }
}

} // namespace
} // namespace spherion
