// A run whose spheres meet again and again, with the collision view's checks.
#pragma once

#include "run_fixture.h"

#include <QApplication>
#include <QPointer>

#include <cmath>
#include <vector>

namespace spherion::testing {

inline constexpr double kMassA = 10;
inline constexpr double kMassB = 20;

struct Speeds {
  double beforeA, beforeB, afterA, afterB;
};

// The speeds an elastic impact along the line of centres gives: the velocities at the start
// of the step, the contact centres after it; only the components along the normal change.
inline Speeds elasticSpeeds(const Vec3& vA, const Vec3& vB, const SimState& after)
{
  const Vec3 d = after.a().position - after.b().position;
  const Vec3 n = d / length(d);
  const double uA = dot(vA, n), uB = dot(vB, n);
  const double uA2 = ((kMassA - kMassB) * uA + 2 * kMassB * uB) / (kMassA + kMassB);
  const double uB2 = ((kMassB - kMassA) * uB + 2 * kMassA * uA) / (kMassA + kMassB);
  const Vec3 wA = vA + n * (uA2 - uA);
  const Vec3 wB = vB + n * (uB2 - uB);
  return {length(vA), length(vB), length(wA), length(wB)};
}

inline QString threeDecimals(double value)
{
  return QString::asprintf("%.3f", value);
}

using Points = std::vector<ModelPointRow>;

class CollisionChainTest : public RunTest {
protected:
  // Nearly head on along y, A a little tilted toward +z: they touch in steps 2, 20 and 146.
  void typeMeeting()
  {
    typeSphere("A", "10", "200", {"0", "-1", "0.1"});
    typeSphere("B", "20", "150", {"0", "1", "0"});
  }

  QString drawText(const char* name) const
  {
    auto* f = draw()->findChild<QLineEdit*>(QLatin1String(name));
    EXPECT_NE(f, nullptr) << name;
    return f ? f->text() : QString();
  }

  Points pointsA() const
  {
    const WireframeModel& m = app->collisionView()->scene().model;
    return Points(m.pointsA.begin() + 1, m.pointsA.begin() + 1 + m.pointCountA);
  }

  // Ticks until a collision opens the view; returns the speeds the view should show.
  Speeds tickToCapture(int limit)
  {
    // The velocities at the start of the step that ends in the collision.
    Vec3 vA = app->state().a().velocity, vB = app->state().b().velocity;
    const int ticks = tickUntil(
        [&] {
          if (drawShown())
            return true;
          vA = app->state().a().velocity;
          vB = app->state().b().velocity;
          return false;
        },
        limit);
    EXPECT_GT(ticks, 0) << "no collision view within " << limit << " ticks";
    return elasticSpeeds(vA, vB, app->state());
  }

  // The phase "collision view": the run held, only "quit" left on the trace window, and
  // the view showing the impact's speeds with the keyboard on the drawing.
  void expectCollisionView(const Speeds& speeds)
  {
    ASSERT_TRUE(drawShown());
    EXPECT_EQ(draw()->windowTitle(), "Spherion Draw");
    EXPECT_FALSE(timerRunning());
    EXPECT_FALSE(traceButton("cmdStop")->isEnabled());
    EXPECT_FALSE(traceButton("cmdEnd")->isEnabled());
    EXPECT_TRUE(traceButton("cmdQuit")->isEnabled());
    EXPECT_EQ(traceButton("cmdStop")->text(), "stop");
    EXPECT_EQ(runButtons(), allRunButtons(false));
    ASSERT_NE(app->statusWindow(), nullptr);
    EXPECT_FALSE(app->statusWindow()->closeButton()->isEnabled());
    EXPECT_EQ(statusText("txtCTAB"), QString::number(app->state().hitCountAB));

    EXPECT_EQ(drawText("txtBVA"), threeDecimals(speeds.beforeA));
    EXPECT_EQ(drawText("txtBVB"), threeDecimals(speeds.beforeB));
    EXPECT_EQ(drawText("txtAVA"), threeDecimals(speeds.afterA));
    EXPECT_EQ(drawText("txtAVB"), threeDecimals(speeds.afterB));
    // Energy is kept, so the speeds were not swapped or mislabelled; the fields are
    // rounded to half a thousandth, which bounds the difference.
    const auto energy = [](double a, double b) { return kMassA * a * a + kMassB * b * b; };
    const double afterA = drawText("txtAVA").toDouble(), afterB = drawText("txtAVB").toDouble();
    EXPECT_NEAR(energy(afterA, afterB), energy(speeds.beforeA, speeds.beforeB),
                (kMassA * afterA + kMassB * afterB) * 0.001 + 1e-9);

    const CollisionScene& scene = app->collisionView()->scene();
    EXPECT_DOUBLE_EQ(scene.viewZoom, 0.5);
    EXPECT_EQ(scene.viewPanX, 0);
    EXPECT_EQ(scene.viewPanY, 0);
    EXPECT_FALSE(scene.lastMouseValid);
    EXPECT_FALSE(draw()->navigation().rotationMode);
    EXPECT_EQ(draw()->picDraw()->cursor().shape(), Qt::ArrowCursor);
    ASSERT_TRUE(QTest::qWaitForWindowActive(draw()));
    EXPECT_EQ(QApplication::focusWidget(), draw()->picDraw());
  }

  // Characters typed wherever the keyboard is, as the user would type them.
  static void typeKeys(const char* keys)
  {
    for (const char* c = keys; *c; ++c)
      QTest::keyClick(QApplication::focusWidget(), *c);
  }
};

} // namespace spherion::testing
