/*
 * Follows one run with the collision-situation box ticked. The first collision opens the collision
 * view and holds the run, and keys in the view turn sphere A's model, zoom and pan. Closing the
 * view resumes the run, and the second collision opens a fresh view that keeps A's turned model.
 * Once the box is unticked and the view is closed with Enter, the third collision only beeps.
 */
#include "collision_chain_fixture.h"

namespace spherion::testing {
namespace {

TEST_F(CollisionChainTest, CollisionOpensTheViewCloseResumesAndTheNextCaptureKeepsTheTurnedModel)
{
  const Points original = pointsA();
  ASSERT_GT(original.size(), 0u);
  typeMeeting();
  clickCheckBox();
  ASSERT_TRUE(chkCS()->isChecked());
  click("cmdStart");
  expectRunning();

  // The first capture comes at step 2, where the view shows the typed 200 and 150 to three
  // decimals. txtAVA and txtAVB are kept because the second view's txtBVA and txtBVB must equal
  // them.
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
  // The frame's close is refused, and flushing deferred deletions shows that no deletion of the
  // trace window was queued either.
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
  // Columns 1 to 3 hold x, y and z. A turn about z keeps z and maps x, y to x·c−y·s and x·s+y·c,
  // so with c≈0.966 and s≈0.259 the point (1,0,z) goes to about (0.966,0.259,z).
  const double c = std::cos(15 * M_PI / 180), s = std::sin(15 * M_PI / 180);
  double worst = 0;
  for (std::size_t i = 0; i < original.size(); ++i) {
    const ModelPointRow& p = original[i];
    worst =
        std::max({worst, std::fabs(turned[i][1] - (p[1] * c - p[2] * s)),
                  std::fabs(turned[i][2] - (p[1] * s + p[2] * c)), std::fabs(turned[i][3] - p[3])});
  }
  EXPECT_LT(worst, 1e-9);
  EXPECT_NE(turned, original);
  QTest::mouseClick(draw()->picDraw(), Qt::LeftButton);
  ASSERT_TRUE(draw()->navigation().rotationMode);

  // A QPointer turns null when its widget is deleted, so closing must destroy the view, not just
  // hide it.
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
  // Rows are used from index 1 up to the count. Each of B's points must be A's point shifted by
  // modelOffsetB, whose length is 100.
  for (std::size_t i = 1; i <= static_cast<std::size_t>(st.model.pointCountB); ++i) {
    const Vec3 off =
        pointOf(st.model.pointsB[i]) - (pointOf(st.model.pointsA[i]) + st.modelOffsetB);
    offWorst = std::max({offWorst, std::fabs(off.x), std::fabs(off.y), std::fabs(off.z)});
  }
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

} // namespace
} // namespace spherion::testing
