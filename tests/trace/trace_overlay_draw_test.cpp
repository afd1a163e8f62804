// The arrows, the centre of mass and its frame as pixels: where each lands, worked out here
// from the perspective and the mechanics on their own terms.
#include "trace_image_probe.h"

#include "trace_legend.h"
#include "trace_view_options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace spherion {
namespace {

using namespace test;

constexpr PaletteColour kLightGreen = PaletteColour::LightGreen;

// Perspective: s = (z + 3T) / (4T) about the centre, y downward.
QPointF onSurface(double T, const Vec3& p)
{
  const double f = (p.z + 3 * T) / (4 * T);
  return {T + p.x * f, T - p.y * f};
}

// Mostly the palette colour: its full channels bright, its empty ones dark.
bool lit(const QColor& c, PaletteColour colour)
{
  const QColor want = palette(colour);
  const auto near = [](int got, int full) { return full ? got > 120 : got < 70; };
  return near(c.red(), want.red()) && near(c.green(), want.green()) && near(c.blue(), want.blue());
}

QImage renderWith(const SimState& s, const TraceViewOptions& options)
{
  QImage image = makeTraceImage(s.traceHalf, 1);
  drawTrace(image, s, options);
  return image;
}

SimState movingState(double massA, Vec3 velocityA, double massB, Vec3 velocityB)
{
  SimState s = startState();
  s.a().mass = massA;
  s.b().mass = massB;
  s.a().position = {-60, -40, 100};
  s.b().position = {90, 50, -120};
  s.a().velocity = velocityA;
  s.b().velocity = velocityB;
  return s;
}

double lengthOf(const Vec3& v)
{
  return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

double energyOf(const SimState& s)
{
  const double a = lengthOf(s.a().velocity), b = lengthOf(s.b().velocity);
  return 0.5 * s.a().mass * a * a + 0.5 * s.b().mass * b * b;
}

// An arrow from `from` to `to`: lit along its shaft and at its tip, not past the tip.
// Arrows too short to leave their sphere are not looked at; returns whether it was.
bool expectArrow(const QImage& image, QPointF from, QPointF to, PaletteColour colour)
{
  SCOPED_TRACE(::testing::Message() << "arrow to " << to.x() << ", " << to.y());
  const QPointF along = to - from;
  const double len = std::hypot(along.x(), along.y());
  if (len < 20)
    return false;
  const QPointF unit = along / len;
  for (const double t : {0.6, 0.8, 1.0}) {
    const QPointF p = from + along * t;
    EXPECT_TRUE(lit(colourAt(image, p.x(), p.y()), colour)) << "at " << t << " of the shaft";
  }
  const QPointF past = to + unit * 4;
  EXPECT_FALSE(lit(colourAt(image, past.x(), past.y()), colour)) << "past the tip";
  return true;
}

TEST(TraceOverlayDraw, VelocityAndMomentumArrowsEndAtCentrePlusScaledQuantity)
{
  const struct {
    const char* name;
    TraceArrows arrows;
    double massA, massB;
    int arrowsSeen; // long enough to leave their spheres
  } rows[] = {
      {"velocity, equal masses", TraceArrows::Velocity, 10, 10, 2},
      {"velocity, light B", TraceArrows::Velocity, 10, 2, 1},
      {"momentum, light B", TraceArrows::Momentum, 10, 2, 1},
      {"momentum, heavy B", TraceArrows::Momentum, 1, 30, 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const SimState s = movingState(row.massA, {40, 30, 0}, row.massB, {-10, -25, 20});
    const double T = s.traceHalf;
    const bool momentum = row.arrows == TraceArrows::Momentum;
    // The run's bound, half the box's half side long.
    const double e = energyOf(s);
    const double bound = momentum ? std::sqrt(2 * std::max(row.massA, row.massB) * e)
                                  : std::sqrt(2 * e / std::min(row.massA, row.massB));
    const double k = T / 2 / bound;
    const QImage image = renderWith(s, {row.arrows, false, TraceFrame::Box});
    int seen = 0;
    for (const Sphere* sphere : {&s.a(), &s.b()}) {
      const Vec3 arrow = sphere->velocity * ((momentum ? sphere->mass : 1) * k);
      seen +=
          expectArrow(image, onSurface(T, sphere->position), onSurface(T, sphere->position + arrow),
                      sphere == &s.a() ? kLightBlue : kLightRed);
    }
    EXPECT_EQ(seen, row.arrowsSeen);
    // The spheres are drawn as ever beneath.
    expectDisc(image, expectedDisc(T, s.b().position, s.b().radius), kLightRed, Surroundings::Skip);
  }
}

TEST(TraceOverlayDraw, CentreOfMassRingAndItsVelocity)
{
  const SimState s = movingState(3, {40, 30, 0}, 7, {30, -10, 20});
  const double T = s.traceHalf;
  const Vec3 com = (s.a().position * 3 + s.b().position * 7) / 10;
  const Vec3 comVelocity = (s.a().velocity * 3 + s.b().velocity * 7) / 10; // (33, 2, 14)
  const double k = T / 2 / std::sqrt(2 * energyOf(s) / 3);
  const QImage image = renderWith(s, {TraceArrows::None, true, TraceFrame::Box});
  const QPointF centre = onSurface(T, com);
  const QPointF tip = onSurface(T, com + comVelocity * k);
  EXPECT_TRUE(expectArrow(image, centre, tip, kLightGreen));
  // A ring 4 px out, dark inside away from the arrow, which leaves it to the right.
  ASSERT_GT(tip.x() - centre.x(), 2 * std::abs(tip.y() - centre.y()));
  for (const QPointF d : {QPointF(4, 0), QPointF(0, -4), QPointF(-4, 0), QPointF(0, 4)})
    EXPECT_TRUE(lit(colourAt(image, centre.x() + d.x(), centre.y() + d.y()), kLightGreen));
  EXPECT_FALSE(lit(colourAt(image, centre.x() - 1, centre.y() - 2), kLightGreen));
}

// Seen from the centre of mass: its ring at the box centre's projection, the momenta
// mu * (vA - vB) and its opposite, the box moved by -com.
TEST(TraceOverlayDraw, CentreOfMassFrame)
{
  const double mA = 3, mB = 7;
  SimState s = movingState(mA, {40, 30, 0}, mB, {-10, -25, 20});
  s.b().position = {90, -150, 50}; // the centre well off the box's: (45, -117, 65)
  const double T = s.traceHalf;
  const Vec3 com = (s.a().position * mA + s.b().position * mB) / (mA + mB);
  const double k = T / 2 / std::sqrt(2 * mB * energyOf(s));
  const Vec3 pA = (s.a().velocity - s.b().velocity) * (mA * mB / (mA + mB));
  const QImage image = renderWith(s, {TraceArrows::Momentum, true, TraceFrame::CentreOfMass});

  EXPECT_FALSE(lit(colourAt(image, T, T), kLightGreen));
  for (const QPointF d : {QPointF(4, 0), QPointF(-4, 0), QPointF(0, 4), QPointF(0, -4)})
    EXPECT_TRUE(lit(colourAt(image, T + d.x(), T + d.y()), kLightGreen)) << d.x() << d.y();

  const Vec3 a = s.a().position - com, b = s.b().position - com;
  expectDisc(image, expectedDisc(T, a, s.a().radius), kLightBlue, Surroundings::Skip);
  expectDisc(image, expectedDisc(T, b, s.b().radius), kLightRed, Surroundings::Skip);
  EXPECT_TRUE(expectArrow(image, onSurface(T, a), onSurface(T, a + pA * k), kLightBlue));
  EXPECT_TRUE(expectArrow(image, onSurface(T, b), onSurface(T, b - pA * k), kLightRed));

  // The far wall's top edge, dotted, where the moved box puts it.
  const QPointF left = onSurface(T, Vec3{-T, T, -T} - com);
  const QPointF right = onSurface(T, Vec3{T, T, -T} - com);
  const int row = static_cast<int>(std::floor(left.y() + 0.5));
  ASSERT_NE(row, 111); // where the still box has it
  int white = 0;
  for (int x = static_cast<int>(left.x()) + 10; x < right.x() - 10; ++x)
    white += QColor(image.pixel(x, row)) == palette(kWhite);
  EXPECT_GT(white, 40);
}

TEST(TraceOverlayDraw, LegendNamesWhatIsShown)
{
  const auto texts = [](const TraceViewOptions& o) {
    QStringList list;
    for (const TraceLegendRow& row : traceLegend(o))
      list << row.text;
    return list;
  };
  EXPECT_TRUE(texts({}).isEmpty());
  EXPECT_EQ(texts({TraceArrows::Velocity, false, TraceFrame::Box}),
            QStringList({"velocity of A", "velocity of B"}));
  EXPECT_EQ(texts({TraceArrows::Momentum, true, TraceFrame::Box}),
            QStringList({"momentum of A", "momentum of B", "centre of mass", "total momentum"}));
  EXPECT_EQ(texts({TraceArrows::None, true, TraceFrame::CentreOfMass}),
            QStringList({"centre of mass", "seen from the centre of mass"}));

  // Drawn in the top left corner, over the box's edge there; the rest as without it.
  const SimState s = movingState(3, {40, 30, 0}, 7, {-10, -25, 20});
  const QImage plain = render(s);
  const QImage shown = renderWith(s, {TraceArrows::None, false, TraceFrame::CentreOfMass});
  int changed = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 100; ++x)
      changed += plain.pixel(x, y) != shown.pixel(x, y);
  EXPECT_GT(changed, 30);
}

} // namespace
} // namespace spherion
