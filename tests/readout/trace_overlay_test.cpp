// The arrows, the centre of mass and its frame over the trace picture, as numbers: each
// checked against the perspective and the mechanics written out here on their own terms.
#include "trace_overlay.h"

#include "motion_setup.h"
#include "run_start.h"
#include "sim_state.h"
#include "time_step.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace spherion::overlay_test {
namespace {

constexpr double T = kBoxHalf;

// The perspective: s = (z + 3T) / (4T) about the surface's centre, y downward.
SurfacePoint projected(const Vec3& p)
{
  const double f = (p.z + 3 * T) / (4 * T);
  return {T + p.x * f, T - p.y * f};
}

SimState moving(double massA, Vec3 velocityA, double massB, Vec3 velocityB)
{
  SimState s;
  applyStartupConstants(s);
  s.a().mass = massA;
  s.b().mass = massB;
  s.a().position = {-80, 40, 120};
  s.b().position = {60, -30, -150};
  s.a().velocity = velocityA;
  s.b().velocity = velocityB;
  return s;
}

void expectNear(const SurfacePoint& p, const SurfacePoint& expected, const char* what)
{
  EXPECT_NEAR(p.x, expected.x, 1e-9) << what;
  EXPECT_NEAR(p.y, expected.y, 1e-9) << what;
}

double norm(const Vec3& v)
{
  return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

TEST(TraceOverlayTest, TheDefaultAddsNothingAndTheStillFrameChangesNothing)
{
  const SimState s = moving(10, {50, 10, -20}, 3, {-30, 0, 40});
  const TraceOverlay overlay = traceOverlay(s, TraceViewOptions{});
  EXPECT_TRUE(overlay.arrows.empty());
  EXPECT_FALSE(overlay.marker);

  // The box's frame, and any frame while the centre of mass is at the box centre, draws the
  // box and the spheres exactly as the plain picture does.
  const MovingTraceBox still = shiftedTraceBox(T, Vec3{});
  const TraceBox box = traceBox(T);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(still.box.farWall[i].x, box.farWall[i].x);
    EXPECT_EQ(still.box.farWall[i].y, box.farWall[i].y);
    EXPECT_EQ(still.box.midSection[i].x, box.midSection[i].x);
    EXPECT_EQ(still.box.midSection[i].y, box.midSection[i].y);
    for (int e = 0; e < 4; ++e) {
      EXPECT_EQ(still.box.edges[e][i].x, box.edges[e][i].x);
      EXPECT_EQ(still.box.edges[e][i].y, box.edges[e][i].y);
    }
  }
  expectNear(still.nearWall[0], {0, 0}, "near wall");
  expectNear(still.nearWall[1], {2 * T, 2 * T}, "near wall");
  const auto plain = traceDiscs(s);
  const auto shifted = shiftedTraceDiscs(s, frameShift(s, TraceFrame::Box));
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(shifted[i].sphere, plain[i].sphere);
    EXPECT_EQ(shifted[i].centre.x, plain[i].centre.x);
    EXPECT_EQ(shifted[i].centre.y, plain[i].centre.y);
    EXPECT_EQ(shifted[i].radius, plain[i].radius);
  }
}

// Each arrow runs from the projected centre to the projected centre + k * quantity, with one
// k for both spheres and the centre of mass; the scale makes the bound of the run's energy
// half the box's half side.
TEST(TraceOverlayTest, ArrowsEndWhereTheQuantityTakesTheCentre)
{
  const struct {
    const char* name;
    double massA;
    Vec3 velocityA;
    double massB;
    Vec3 velocityB;
    TraceArrows arrows;
  } rows[] = {
      {"equal masses, velocity", 10, {50, 10, -20}, 10, {-30, 0, 40}, TraceArrows::Velocity},
      {"equal masses, momentum", 10, {50, 10, -20}, 10, {-30, 0, 40}, TraceArrows::Momentum},
      {"light A, velocity", 1e-3, {5, 0, 0}, 1, {0, 0, -1}, TraceArrows::Velocity},
      {"heavy A, momentum", 1e3, {0.5, 0.5, 0}, 1, {0, 80, 0}, TraceArrows::Momentum},
      {"B at rest", 4, {0, 0, 90}, 7, {0, 0, 0}, TraceArrows::Velocity},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const SimState s = moving(row.massA, row.velocityA, row.massB, row.velocityB);
    const double energy = 0.5 * row.massA * norm(row.velocityA) * norm(row.velocityA) +
                          0.5 * row.massB * norm(row.velocityB) * norm(row.velocityB);
    const bool momentum = row.arrows == TraceArrows::Momentum;
    const double bound = momentum ? std::sqrt(2 * std::max(row.massA, row.massB) * energy)
                                  : std::sqrt(2 * energy / std::min(row.massA, row.massB));
    const double k = T / 2 / bound;
    EXPECT_NEAR(arrowScale(s, row.arrows), k, k * 1e-12);

    const TraceOverlay overlay = traceOverlay(s, {row.arrows, true, TraceFrame::Box});
    ASSERT_EQ(overlay.arrows.size(), 3u);
    const double mass[2] = {row.massA, row.massB};
    const Vec3 velocity[2] = {row.velocityA, row.velocityB};
    const Vec3 centre[2] = {s.a().position, s.b().position};
    const double m = row.massA + row.massB;
    const Vec3 com = (centre[0] * mass[0] + centre[1] * mass[1]) / m;
    const Vec3 comVelocity = (velocity[0] * mass[0] + velocity[1] * mass[1]) / m;
    for (int i = 0; i < 2; ++i) {
      const TraceArrow& arrow = overlay.arrows[i];
      EXPECT_EQ(arrow.owner, i == 0 ? ArrowOwner::A : ArrowOwner::B);
      const Vec3 q = velocity[i] * ((momentum ? mass[i] : 1) * k);
      EXPECT_LE(norm(q), T / 2 * (1 + 1e-12));
      expectNear(arrow.tail, projected(centre[i]), "tail");
      expectNear(arrow.tip, projected(centre[i] + q), "tip");
    }
    const TraceArrow& c = overlay.arrows[2];
    EXPECT_EQ(c.owner, ArrowOwner::CentreOfMass);
    EXPECT_EQ(c.colour, kCentreOfMassColour);
    ASSERT_TRUE(overlay.marker);
    expectNear(*overlay.marker, projected(com), "marker");
    expectNear(c.tip, projected(com + comVelocity * ((momentum ? m : 1) * k)), "centre's tip");
  }
}

// Seen from the centre of mass, the centre stays at the box centre's projection, the two
// momenta are equal and opposite, and the box moves the other way.
TEST(TraceOverlayTest, TheCentreOfMassFrameHoldsTheCentreStill)
{
  const SimState s = moving(3, {50, 10, -20}, 7, {-30, 25, 40});
  const TraceOverlay overlay =
      traceOverlay(s, {TraceArrows::Momentum, true, TraceFrame::CentreOfMass});
  ASSERT_TRUE(overlay.marker);
  expectNear(*overlay.marker, {T, T}, "marker");
  ASSERT_EQ(overlay.arrows.size(), 2u); // the centre stands still: no arrow of its own
  const Vec3 sum = overlay.arrows[0].vector + overlay.arrows[1].vector;
  EXPECT_NEAR(norm(sum), 0, 1e-12 * norm(overlay.arrows[0].vector));
  EXPECT_GT(norm(overlay.arrows[0].vector), 1);

  const Vec3 com = (s.a().position * 3 + s.b().position * 7) / 10;
  expectNear(overlay.arrows[0].tail, projected(s.a().position - com), "A's centre");
  expectNear(overlay.arrows[1].tail, projected(s.b().position - com), "B's centre");
  const auto discs = shiftedTraceDiscs(s, frameShift(s, TraceFrame::CentreOfMass));
  for (const TraceDisc& d : discs)
    expectNear(d.centre, projected(s.sphere(d.sphere).position - com), "disc");

  const MovingTraceBox box = shiftedTraceBox(T, frameShift(s, TraceFrame::CentreOfMass));
  expectNear(box.box.farWall[0], projected(Vec3{-T, T, -T} - com), "far wall");
  expectNear(box.box.midSection[1], projected(Vec3{T, -T, 0} - com), "middle section");
  expectNear(box.nearWall[1], projected(Vec3{T, -T, T} - com), "near wall");
  expectNear(box.box.edges[1][0], projected(Vec3{-T, -T, T} - com), "edge");
}

// The scale is fixed by the energy the run starts with, so it holds over a run, elastic or
// losing energy at the spheres' collisions and the walls, and no arrow outgrows its reach
// whatever the collisions do to the speeds.
TEST(TraceOverlayTest, TheScaleHoldsOverARunAndBoundsEveryArrow)
{
  for (const auto& [massB, e] :
       {std::pair{1e-3, 1.0}, {1.0, 1.0}, {1e3, 1.0}, {1e-3, 0.3}, {1.0, 0.0}, {1e3, 0.6}}) {
    SCOPED_TRACE(::testing::Message() << "mass of B " << massB << ", e " << e);
    SimState s = moving(1, {}, massB, {});
    s.restitution = {e, e};
    s.a().position = {-100, 0, 0};
    s.b().position = {100, 0, 0};
    s.a().speed = 60;
    s.b().speed = 5;
    s.a().direction = {1, 0.02, 0};
    s.b().direction = {-1, 0, 0.01};
    beginBatchRun(s, nullptr);
    for (const TraceArrows arrows : {TraceArrows::Velocity, TraceArrows::Momentum}) {
      SimState run = s;
      const double k = arrowScale(run, arrows);
      StepHooks hooks;
      for (int step = 0; step < 3000 && run.hitCountAB < 3; ++step) {
        timeStep(run, RunMode::Batch, hooks);
        EXPECT_NEAR(arrowScale(run, arrows), k, k * 1e-9);
        for (const TraceArrow& a : traceOverlay(run, {arrows, false, TraceFrame::Box}).arrows)
          EXPECT_LE(norm(a.vector), T / 2 * (1 + 1e-9));
      }
      EXPECT_GE(run.hitCountAB, 1);
    }
  }
}

// Before any input check the masses are 0: the centre of mass is then the box centre.
TEST(TraceOverlayTest, MasslessStateDrawsNothingThatIsNotANumber)
{
  SimState s = moving(0, {50, 10, -20}, 0, {-30, 0, 40});
  const TraceOverlay overlay =
      traceOverlay(s, {TraceArrows::Velocity, true, TraceFrame::CentreOfMass});
  ASSERT_TRUE(overlay.marker);
  expectNear(*overlay.marker, {T, T}, "marker");
  for (const TraceArrow& a : overlay.arrows) {
    expectNear(a.tip, a.tail, "no length");
    EXPECT_TRUE(std::isfinite(a.tip.x) && std::isfinite(a.tip.y));
  }
}

TEST(TraceOverlayTest, BarbsFlankTheTipAndVanishOnAPoint)
{
  const struct {
    SurfacePoint tail, tip;
    double barb;
  } rows[] = {
      {{100, 100}, {200, 100}, kArrowBarb}, // long: full barbs
      {{100, 100}, {100, 90}, 4},           // short: 40 % of the shaft
      {{50, 60}, {80, 100}, kArrowBarb},
  };
  for (const auto& row : rows) {
    const auto barbs = arrowBarbs(row.tail, row.tip);
    const double sx = row.tip.x - row.tail.x, sy = row.tip.y - row.tail.y;
    const double shaft = std::hypot(sx, sy);
    double across[2];
    for (int i = 0; i < 2; ++i) {
      const double bx = barbs[i].x - row.tip.x, by = barbs[i].y - row.tip.y;
      EXPECT_NEAR(std::hypot(bx, by), row.barb, 1e-9);
      EXPECT_LT((bx * sx + by * sy) / shaft, 0); // back toward the tail
      across[i] = (bx * sy - by * sx) / shaft;
    }
    EXPECT_NEAR(across[0], -across[1], 1e-9); // one each side, mirrored
    EXPECT_GT(std::abs(across[0]), 1);
  }
  const auto none = arrowBarbs({10, 10}, {10.5, 10});
  EXPECT_EQ(none[0].x, 10.5);
  EXPECT_EQ(none[1].y, 10);
}

} // namespace
} // namespace spherion::overlay_test
