#include "run_fixture.h"

#include <QApplication>
#include <QTimer>

#include <functional>

namespace spherion::testing {
namespace {

// Ending the program for real: the application's own ending and Qt's event loop, no fake.
// Each case reaches a phase, then presses its way out from inside the running loop.
struct ExitCase {
  const char* name;
  RunPhase phase;
  bool throughTraceQuit; // otherwise "quit" of the main window
};

class ProgramExitTest : public RunTest, public ::testing::WithParamInterface<ExitCase> {
protected:
  void SetUp() override
  {
    // Replaces the fixture's program by one that ends as the real one does.
    app.reset();
    app = std::make_unique<Application>(fakes.desktop());
    ASSERT_TRUE(app->start());
  }

  void reach(RunPhase phase)
  {
    if (phase == RunPhase::Idle)
      return;
    if (phase == RunPhase::CollisionView) {
      typeSphere("A", "10", "200", {"0", "-1", "0.1"});
      typeSphere("B", "20", "150", {"0", "1", "0"});
      clickCheckBox();
    }
    click("cmdStart");
    if (phase == RunPhase::AnimatedPaused)
      QTest::mouseClick(traceButton("cmdStop"), Qt::LeftButton);
    if (phase == RunPhase::CollisionView)
      tickUntil([this] { return drawShown(); }, 20);
  }
};

TEST_P(ProgramExitTest, QuitLeavesTheEventLoopAtOnceWithStatusZero)
{
  const ExitCase c = GetParam();
  long stepsAtQuit = -1;
  bool reached = false;
  QTimer::singleShot(0, [&] {
    reach(c.phase);
    reached = app->phase() == c.phase;
    stepsAtQuit = app->state().stepCount;
    QTest::mouseClick(c.throughTraceQuit ? traceButton("cmdQuit") : button("cmdQuit"),
                      Qt::LeftButton);
  });
  // Only a program that failed to end meets this.
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
  watchdog.start(20000);

  const int status = QApplication::exec();

  ASSERT_TRUE(reached) << phaseName(c.phase);
  EXPECT_EQ(status, 0);
  // Nothing ran on the way out: no tick, no "end", no resume, no status window's close.
  EXPECT_EQ(app->state().stepCount, stepsAtQuit);
  EXPECT_EQ(app->phase(), c.phase);
  EXPECT_FALSE(timerRunning());
  if (c.phase != RunPhase::Idle) {
    EXPECT_NE(trace(), nullptr);
    EXPECT_NE(app->statusWindow(), nullptr);
  }
  if (c.phase == RunPhase::CollisionView) {
    EXPECT_NE(draw(), nullptr);
  }
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Phases, ProgramExitTest,
    ::testing::Values(ExitCase{"IdleMainQuit", RunPhase::Idle, false},
                      ExitCase{"RunningTraceQuit", RunPhase::AnimatedRunning, true},
                      ExitCase{"PausedTraceQuit", RunPhase::AnimatedPaused, true},
                      ExitCase{"CollisionViewTraceQuit", RunPhase::CollisionView, true}),
    [](const ::testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.name); });

TEST_F(ProgramExitTest, ClosingTheMainWindowFrameEndsTheLoopLikeQuit)
{
  QTimer::singleShot(0, [&] { config()->close(); });
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
  watchdog.start(20000);
  EXPECT_EQ(QApplication::exec(), 0);
}

} // namespace
} // namespace spherion::testing
