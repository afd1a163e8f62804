#include "run_fixture.h"

#include <QApplication>
#include <QPointer>

#include <cmath>
#include <vector>

namespace spherion::testing {
namespace {

constexpr double kMassA = 10;
constexpr double kMassB = 20;

struct Speeds {
  double beforeA, beforeB, afterA, afterB;
};

double dot(const MagVector& a, const MagVector& b)
{
  return a[1] * b[1] + a[2] * b[2] + a[3] * b[3];
}

double length(const MagVector& v)
{
  return std::sqrt(dot(v, v));
}

// The speeds an elastic impact along the line of centres gives: the velocities at the start
// of the step, the contact centres after it; only the components along the normal change.
Speeds elasticSpeeds(const MagVector& vA, const MagVector& vB, const SimState& after)
{
  MagVector n{};
  for (int k = 1; k <= 3; ++k)
    n[k] = after.posA[k] - after.posB[k];
  const double d = length(n);
  for (int k = 1; k <= 3; ++k)
    n[k] /= d;
  const double uA = dot(vA, n), uB = dot(vB, n);
  const double uA2 = ((kMassA - kMassB) * uA + 2 * kMassB * uB) / (kMassA + kMassB);
  const double uB2 = ((kMassB - kMassA) * uB + 2 * kMassA * uA) / (kMassA + kMassB);
  MagVector wA{}, wB{};
  for (int k = 1; k <= 3; ++k) {
    wA[k] = vA[k] + (uA2 - uA) * n[k];
    wB[k] = vB[k] + (uB2 - uB) * n[k];
  }
  return {length(vA), length(vB), length(wA), length(wB)};
}

QString threeDecimals(double value)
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
    MagVector vA = app->state().velA, vB = app->state().velB;
    const int ticks = tickUntil(
        [&] {
          if (drawShown())
            return true;
          vA = app->state().velA;
          vB = app->state().velB;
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

TEST_F(CollisionChainTest, CollisionOpensTheViewCloseResumesAndTheNextCaptureKeepsTheTurnedModel)
{
  const Points original = pointsA();
  ASSERT_GT(original.size(), 0u);
  typeMeeting();
  clickCheckBox();
  ASSERT_TRUE(chkCS()->isChecked());
  click("cmdStart");
  expectRunning();

  const Speeds first = tickToCapture(10);
  EXPECT_EQ(app->state().stepCount, 2);
  EXPECT_EQ(drawText("txtBVA"), "200.000");
  EXPECT_EQ(drawText("txtBVB"), "150.000");
  expectCollisionView(first);
  EXPECT_EQ(fakes.beeper.beeps, 1);
  const QString firstAfterA = drawText("txtAVA");
  const QString firstAfterB = drawText("txtAVB");

  // Held: the disabled buttons and the trace window's frame change nothing.
  QTest::mouseClick(traceButton("cmdStop"), Qt::LeftButton);
  QTest::mouseClick(traceButton("cmdEnd"), Qt::LeftButton);
  EXPECT_FALSE(trace()->close());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_NE(trace(), nullptr);
  EXPECT_TRUE(trace()->isVisible());
  EXPECT_FALSE(timerRunning());
  EXPECT_TRUE(drawShown());
  EXPECT_EQ(app->state().stepCount, 2);

  // Turn A's model by 15 degrees about z, zoom in, pan, and leave in the turning mode.
  typeKeys("777+86");
  EXPECT_NEAR(app->collisionView()->scene().viewZoom, 0.6, 1e-12);
  EXPECT_EQ(app->collisionView()->scene().viewPanX, 2);
  EXPECT_EQ(app->collisionView()->scene().viewPanY, 2);
  const Points turned = pointsA();
  const double c = std::cos(15 * M_PI / 180), s = std::sin(15 * M_PI / 180);
  double worst = 0;
  for (std::size_t i = 0; i < original.size(); ++i) {
    const ModelPointRow& p = original[i];
    worst = std::max({worst, std::fabs(turned[i][1] - (p[1] * c - p[2] * s)),
                      std::fabs(turned[i][2] - (p[1] * s + p[2] * c)),
                      std::fabs(turned[i][3] - p[3])});
  }
  EXPECT_LT(worst, 1e-9);
  EXPECT_NE(turned, original);
  QTest::mouseClick(draw()->picDraw(), Qt::LeftButton);
  ASSERT_TRUE(draw()->navigation().rotationMode);

  const QPointer<DrawWindow> firstView = draw();
  QTest::mouseClick(draw()->findChild<QPushButton*>("cmdClose"), Qt::LeftButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(firstView.isNull());
  EXPECT_EQ(draw(), nullptr);
  expectRunning();

  // The next collision: a fresh view, reset, with A's model as it was left.
  const Speeds second = tickToCapture(40);
  EXPECT_EQ(app->state().stepCount, 20);
  expectCollisionView(second);
  EXPECT_EQ(fakes.beeper.beeps, 2);
  EXPECT_EQ(drawText("txtBVA"), firstAfterA);
  EXPECT_EQ(drawText("txtBVB"), firstAfterB);
  EXPECT_EQ(pointsA(), turned);
  const CollisionScene& st = app->collisionView()->scene();
  double offWorst = 0;
  for (int i = 1; i <= st.model.pointCountB; ++i)
    for (int j = 1; j <= 3; ++j)
      offWorst = std::max(offWorst, std::fabs(st.model.pointsB[i][j] -
                                              (st.model.pointsA[i][j] + st.modelOffsetB[j])));
  EXPECT_LT(offWorst, 1e-9);
  EXPECT_NEAR(length(st.modelOffsetB), 100, 1e-9);

  // Unticked while the view is open: once it closes (Enter presses "close"), collisions
  // no longer pause the run.
  clickCheckBox();
  ASSERT_FALSE(chkCS()->isChecked());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(draw(), nullptr);
  expectRunning();
  const int ticks = tickUntil([&] { return app->state().hitCountAB == 3; }, 200);
  EXPECT_GT(ticks, 0);
  EXPECT_EQ(fakes.beeper.beeps, 3);
  EXPECT_FALSE(drawShown());
  expectRunning();
  EXPECT_EQ(statusText("txtCTAB"), "3");
}

TEST_F(CollisionChainTest, QuitOfTheTraceWindowEndsTheProgramWhileTheViewIsOpen)
{
  typeMeeting();
  clickCheckBox();
  click("cmdStart");
  tickToCapture(10);
  ASSERT_TRUE(drawShown());
  QTest::mouseClick(traceButton("cmdQuit"), Qt::LeftButton);
  EXPECT_EQ(quits, 1);
  EXPECT_FALSE(timerRunning());
}

TEST_F(CollisionChainTest, TickingTheBoxDuringARunPausesAtTheNextCollision)
{
  typeMeeting();
  click("cmdStart");
  ASSERT_GT(tickUntil([&] { return app->state().hitCountAB == 1; }, 10), 0);
  EXPECT_FALSE(drawShown());
  expectRunning();

  clickCheckBox();
  const Speeds second = tickToCapture(40);
  EXPECT_EQ(app->state().stepCount, 20);
  expectCollisionView(second);
}

} // namespace
} // namespace spherion::testing
