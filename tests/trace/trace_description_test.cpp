#include "animated_run.h"
#include "event_log.h"
#include "run_record.h"

#include "fake_run_host.h"
#include "number_format.h"
#include "sim_state.h"
#include "trace_surface.h"
#include "trace_window.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>

namespace spherion {
namespace {

using namespace std::chrono_literals;

// The picture's words follow the run at most once a second by the surface's clock, here a
// fake one that only the test moves.
class TraceDescriptionTest : public ::testing::Test {
protected:
  TraceDescriptionTest()
  {
    applyStartupConstants(s);
    host.run = &run;
    run.window()->picTrace()->setDescriptionClock([this] { return now; });
    // A and B head-on along y: a collision in the second step.
    host.speedA = host.speedB = 300;
    host.dirA = {0, -1, 0};
    host.dirB = {0, 1, 0};
  }
  ~TraceDescriptionTest() override
  {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  QString words() const { return run.window()->picTrace()->accessibleDescription(); }
  void tick() { run.advanceOneTick(); }

  SimState s;
  test::FakeRunHost host{s};
  EventLog events;
  RunRecord record;
  AnimatedRun run{s, host.parts(), events, record};
  std::chrono::steady_clock::time_point now{};
};

TEST_F(TraceDescriptionTest, SurfaceIsANamedPictureInAWindow)
{
  TraceWindow* w = run.window();
  EXPECT_EQ(QAccessible::queryAccessibleInterface(w)->role(), QAccessible::Window);
  QAccessibleInterface* pic = QAccessible::queryAccessibleInterface(w->picTrace());
  EXPECT_EQ(pic->role(), QAccessible::Graphic);
  EXPECT_EQ(pic->text(QAccessible::Name), "sphere trace");
  EXPECT_FALSE(pic->text(QAccessible::Description).isEmpty());
}

TEST_F(TraceDescriptionTest, FollowsTheRunAtMostOnceASecondAndAtOnceWhenItHolds)
{
  run.start();
  const QString atStart = words();
  EXPECT_TRUE(atStart.startsWith("sphere A at x ")) << atStart.toStdString();
  EXPECT_TRUE(atStart.endsWith("no rebound or collision yet"));

  tick();
  EXPECT_EQ(words(), atStart); // the same second
  now += 1s;
  tick(); // the collision step
  ASSERT_EQ(s.hitCountAB, 1);
  EXPECT_TRUE(words().endsWith("last: A and B collided")) << words().toStdString();

  const QString afterCollision = words();
  tick();
  EXPECT_EQ(words(), afterCollision);
  // "stop": the picture holds still, and its words catch up without waiting.
  run.togglePause();
  EXPECT_NE(words(), afterCollision);
  const std::string whereANow = "sphere A at x " +
                                formatNumber(s.a().position.x, Pattern::OneDecimal) + ", y " +
                                formatNumber(s.a().position.y, Pattern::OneDecimal) + ",";
  EXPECT_TRUE(words().startsWith(QString::fromStdString(whereANow))) << words().toStdString();
}

} // namespace
} // namespace spherion
