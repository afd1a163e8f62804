// The replay window driven through its real widgets and keys, against what the run showed.
#include "replay_fixture.h"

#include "trace_draw.h"
#include "trace_view_menu.h"

#include <QMenu>

namespace spherion::testing {
namespace {

TEST_F(ReplayTest, OpensOnlyWhileTheRunHoldsStillAndClosesWhenItGoesOn)
{
  QAction* fromConfig = actionNamed(config(), QStringLiteral("Replay…"));
  ASSERT_NE(fromConfig, nullptr);
  EXPECT_TRUE(config()->scenarioMenu()->actions().contains(fromConfig));
  EXPECT_FALSE(fromConfig->isEnabled()); // idle: no run to replay

  typeHeadOn();
  click("cmdStart");
  expectRunning();
  for (int n = 0; n < 5; ++n)
    ASSERT_TRUE(tick());
  pressReplay(trace()->picTrace());
  EXPECT_EQ(replay(), nullptr); // running

  pause();
  QAction* fromTrace = actionNamed(trace()->picTrace(), QStringLiteral("Replay…"));
  ASSERT_NE(fromTrace, nullptr);
  EXPECT_EQ(trace()->picTrace()->contextMenuPolicy(), Qt::ActionsContextMenu);
  EXPECT_TRUE(fromTrace->isEnabled());
  EXPECT_TRUE(fromConfig->isEnabled());
  // The real timer may have ticked while the window was made active.
  const std::int64_t held = app->state().stepCount;
  ASSERT_GE(held, 5);
  pressReplay(trace()->picTrace());
  ASSERT_NE(replay(), nullptr);
  EXPECT_TRUE(replay()->isVisible());
  // It opens at the step the run holds, the slider over the whole run.
  EXPECT_EQ(replay()->step(), held);
  EXPECT_EQ(replay()->slider()->maximum(), held);
  EXPECT_EQ(replay()->values()->step()->text(), QString::number(held));

  // "resume" goes on, and the replay goes with the pause.
  QPointer<ReplayWindow> open = replay();
  pause();
  EXPECT_EQ(replay(), nullptr);
  EXPECT_TRUE(open.isNull() || !open->isVisible());
  EXPECT_FALSE(fromTrace->isEnabled());
  endRun();

  // After a batch run, until its "close"; it ends in the step of its collision.
  click("cmdSimulation");
  ASSERT_EQ(app->phase(), RunPhase::BatchFinished);
  ASSERT_EQ(log().collisions().size(), 1u);
  pressReplay(field(QStringLiteral("txtMA")));
  ASSERT_NE(replay(), nullptr);
  EXPECT_EQ(replay()->step(), log().collisions().front().step);
  EXPECT_EQ(replay()->values()->eventField()->text(), "A and B collided");
  QTest::mouseClick(app->statusWindow()->closeButton(), Qt::LeftButton);
  EXPECT_EQ(app->phase(), RunPhase::Idle);
  EXPECT_EQ(replay(), nullptr);
}

TEST_F(ReplayTest, EveryStepShowsThePictureAndStatusTheRunShowed)
{
  typeHeadOn();
  click("cmdStart");
  std::vector<QImage> pictures{trace()->picTrace()->image()};
  std::vector<std::map<QString, QString>> status{fieldTexts(app->statusWindow())};
  constexpr int kTicks = 23;
  for (int n = 0; n < kTicks; ++n) {
    ASSERT_TRUE(tick());
    pictures.push_back(trace()->picTrace()->image());
    status.push_back(fieldTexts(app->statusWindow()));
  }
  pause();
  pressReplay(trace()->picTrace());
  ASSERT_NE(replay(), nullptr);

  // Backwards by the Left key, then anywhere by the slider.
  for (int step = kTicks; step >= 0; --step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(replay()->step(), step);
    EXPECT_EQ(replay()->picReplay()->image(), pictures[static_cast<std::size_t>(step)]);
    std::map<QString, QString> shown = fieldTexts(replay()->values());
    for (const auto& [name, text] : status[static_cast<std::size_t>(step)])
      EXPECT_EQ(shown[name], text) << name.toStdString();
    EXPECT_EQ(shown["txtReplayStep"], QString::number(step));
    if (step > 0)
      key(Qt::Key_Left);
  }
  key(Qt::Key_Left); // held at the start
  EXPECT_EQ(replay()->step(), 0);
  for (int step : {17, 3, kCollisionStep}) {
    replay()->slider()->setValue(step);
    EXPECT_EQ(replay()->step(), step);
    EXPECT_EQ(replay()->picReplay()->image(), pictures[static_cast<std::size_t>(step)]);
  }
  // The picture is put into words at each seek, naming the last event.
  const QString words = replay()->picReplay()->accessibleDescription();
  EXPECT_TRUE(words.startsWith("sphere A at x ")) << words.toStdString();
  EXPECT_TRUE(words.endsWith("last: A and B collided")) << words.toStdString();
  key(Qt::Key_Right);
  EXPECT_EQ(replay()->picReplay()->accessibleDescription(),
            QString::fromStdString(describeReplayed(replay()->shown(), EventIndex(log()))));
  EXPECT_NE(replay()->picReplay()->accessibleDescription(), words);
}

TEST_F(ReplayTest, TheReplayStartsWithTheTracePicturesArrowsAndSwitchesThemOnItsOwn)
{
  typeHeadOn();
  click("cmdStart");
  const TraceViewOptions arrows{TraceArrows::Velocity, true, TraceFrame::Box};
  trace()->setViewOptions(arrows);
  std::vector<QImage> pictures;
  for (int n = 0; n < 12; ++n) {
    ASSERT_TRUE(tick());
    pictures.push_back(trace()->picTrace()->image());
  }
  pause();
  pressReplay(trace()->picTrace());
  ASSERT_NE(replay(), nullptr);
  EXPECT_EQ(replay()->viewOptions(), arrows);
  EXPECT_TRUE(replay()->viewMenu()->findChild<QAction*>("actVelocityArrows")->isChecked());
  EXPECT_TRUE(replay()->picReplay()->actions().contains(replay()->viewMenu()->menuAction()));
  for (int step : {4, 9, 12}) {
    replay()->slider()->setValue(step);
    EXPECT_EQ(replay()->picReplay()->image(), pictures[static_cast<std::size_t>(step - 1)]) << step;
  }

  // Switched off in the replay's menu, as a click there does: gone from the replay only.
  replay()->viewMenu()->findChild<QAction*>("actVelocityArrows")->trigger();
  replay()->viewMenu()->findChild<QAction*>("actCentreOfMass")->trigger();
  EXPECT_EQ(replay()->viewOptions(), TraceViewOptions{});
  QImage plain =
      makeTraceImage(replay()->shown().traceHalf, replay()->picReplay()->devicePixelRatioF());
  drawTrace(plain, replay()->shown());
  EXPECT_EQ(replay()->picReplay()->image(), plain);
  EXPECT_NE(replay()->picReplay()->image(), pictures.back());
  EXPECT_EQ(trace()->viewOptions(), arrows);
}

TEST_F(ReplayTest, EventKeysLandOnTheEventLogsSteps)
{
  // A fast run with many rebounds, corners included, and collisions.
  typeSphere("A", "10.0", "400", {"1", "1", "0"});
  typeSphere("B", "10.0", "300", {"-1", "0.3", "0.2"});
  click("cmdStart");
  for (int n = 0; n < 400; ++n)
    ASSERT_TRUE(tick());
  pause();
  std::set<std::int64_t> logged;
  for (const WallRebound& w : log().rebounds())
    logged.insert(w.step);
  for (const Collision& c : log().collisions())
    logged.insert(c.step);
  ASSERT_GT(logged.size(), 20u);

  pressReplay(trace()->picTrace());
  ASSERT_NE(replay(), nullptr);
  replay()->slider()->setValue(0);
  std::vector<std::int64_t> forward;
  for (std::size_t n = 0; n <= logged.size(); ++n) {
    const std::int64_t before = replay()->step();
    key(Qt::Key_PageDown);
    if (replay()->step() == before)
      break;
    forward.push_back(replay()->step());
    EXPECT_FALSE(replay()->values()->eventField()->text().isEmpty());
  }
  EXPECT_EQ(forward, std::vector<std::int64_t>(logged.begin(), logged.end()));
  EXPECT_EQ(replay()->notice()->text(), "No rebound or collision after this step.");
  // Back from the end of the run.
  replay()->slider()->setValue(400);
  std::vector<std::int64_t> backward;
  for (std::size_t n = 0; n <= logged.size(); ++n) {
    const std::int64_t before = replay()->step();
    key(Qt::Key_PageUp);
    if (replay()->step() == before)
      break;
    backward.insert(backward.begin(), replay()->step());
  }
  EXPECT_EQ(backward, forward);
  EXPECT_EQ(replay()->notice()->text(), "No rebound or collision before this step.");
  // The buttons do what their keys do.
  replay()->slider()->setValue(0);
  QTest::mouseClick(replay()->findChild<QPushButton*>("cmdNextEvent"), Qt::LeftButton);
  EXPECT_EQ(replay()->step(), forward[0]);
  QTest::mouseClick(replay()->findChild<QPushButton*>("cmdStepForward"), Qt::LeftButton);
  EXPECT_EQ(replay()->step(), forward[0] + 1);
}

TEST_F(ReplayTest, TheCollisionViewFromTheReplayShowsWhatTheRunShowed)
{
  typeHeadOn();
  clickCheckBox();
  click("cmdStart");
  ASSERT_GT(tickUntil([&] { return drawShown(); }, 20), 0);
  const std::map<QString, QString> during = fieldTexts(draw());
  const QImage scene = draw()->picDraw()->canvas().image();
  QTest::mouseClick(draw()->findChild<QPushButton*>("cmdClose"), Qt::LeftButton);
  for (int n = 0; n < 8; ++n)
    ASSERT_TRUE(tick());
  pause();

  pressReplay(trace()->picTrace());
  ASSERT_NE(replay(), nullptr);
  EXPECT_FALSE(replay()->collisionButton()->isEnabled()); // no collision in the last step
  key(Qt::Key_PageUp);
  ASSERT_EQ(replay()->step(), kCollisionStep);
  ASSERT_TRUE(replay()->collisionButton()->isEnabled());
  QTest::mouseClick(replay()->collisionButton(), Qt::LeftButton);
  DrawWindow* shown = replay()->collisionView()->window();
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->isVisible());
  EXPECT_EQ(fieldTexts(shown), during);
  EXPECT_EQ(during.at("txtBVA"), "40.000");
  EXPECT_EQ(shown->picDraw()->canvas().image(), scene);
  // Its "close" closes the view alone: the run stays paused.
  QTest::mouseClick(shown->findChild<QPushButton*>("cmdClose"), Qt::LeftButton);
  EXPECT_EQ(app->phase(), RunPhase::AnimatedPaused);
  EXPECT_NE(replay(), nullptr);
  endRun();
}

TEST_F(ReplayTest, ReplayingLeavesTheRunAndItsNextResumeUnchanged)
{
  typeHeadOn();
  clickCheckBox();
  click("cmdStart");
  ASSERT_GT(tickUntil([&] { return drawShown(); }, 20), 0);
  ASSERT_EQ(app->phase(), RunPhase::CollisionView);
  const std::vector<std::uint64_t> state = bitsOf(app->state());
  const auto configShown = configTexts();
  const auto statusShown = fieldTexts(app->statusWindow());
  const std::size_t rebounds = log().rebounds().size(), collisions = log().collisions().size();
  // What the next step must give: the step taken on a copy.
  SimState next = app->state();
  StepHooks quiet;
  timeStep(next, RunMode::Animated, quiet);

  pressReplay(trace()->picTrace());
  ASSERT_NE(replay(), nullptr);
  key(Qt::Key_Home);
  replay()->slider()->setValue(3);
  key(Qt::Key_PageUp);
  key(Qt::Key_PageDown);
  QTest::mouseClick(replay()->collisionButton(), Qt::LeftButton);
  QTest::mouseClick(replay()->playButton(), Qt::LeftButton);
  EXPECT_TRUE(replay()->playing());
  QTest::keyClick(replay()->speed(), Qt::Key_Down);
  EXPECT_EQ(replay()->playTimer()->interval(), 50);
  for (int n = 0; n < 30; ++n)
    QMetaObject::invokeMethod(replay()->playTimer(), "timeout", Qt::DirectConnection);
  EXPECT_FALSE(replay()->playing()); // it stopped at the run's end
  EXPECT_EQ(replay()->step(), kCollisionStep);
  replay()->close();
  EXPECT_EQ(replay(), nullptr);

  EXPECT_EQ(bitsOf(app->state()), state);
  EXPECT_EQ(configTexts(), configShown);
  EXPECT_EQ(fieldTexts(app->statusWindow()), statusShown);
  EXPECT_EQ(log().rebounds().size(), rebounds);
  EXPECT_EQ(log().collisions().size(), collisions);
  EXPECT_EQ(app->phase(), RunPhase::CollisionView);
  EXPECT_TRUE(drawShown());
  // The run's own view closes as it would have: the run resumes from where it was.
  QTest::mouseClick(draw()->findChild<QPushButton*>("cmdClose"), Qt::LeftButton);
  expectRunning();
  ASSERT_TRUE(tick());
  EXPECT_EQ(bitsOf(app->state()), bitsOf(next));
  endRun();
}

TEST_F(ReplayTest, TheGraphsFollowTheReplayAndAClickSeeksIt)
{
  typeHeadOn();
  // Opened before the run, so that no tick of the real timer comes while it is made active.
  pressGraphs(field(QStringLiteral("txtMA")));
  click("cmdStart");
  for (int n = 0; n < 23; ++n)
    ASSERT_TRUE(tick());
  pause();
  ASSERT_TRUE(waitForRedraw());
  EXPECT_EQ(graphs()->shownTime(), std::nullopt);
  pressReplay(trace()->picTrace());
  ASSERT_NE(replay(), nullptr);
  EXPECT_EQ(graphs()->shownTime(), 2.3);

  replay()->slider()->setValue(kCollisionStep);
  EXPECT_EQ(graphs()->shownTime(), 1.2);
  const GraphPlot& plot = graphs()->plot(0);
  const QList<QPointF> line = plot.timeLine()->points();
  ASSERT_EQ(line.size(), 2);
  EXPECT_EQ(line[0].x(), 1.2);
  EXPECT_EQ(line[1].x(), 1.2);
  // Drawn: the line's colour fills a column of the plot's area.
  const Drawn upright = drawn(0, plot.timeLine()->pen().color());
  EXPECT_GT(upright.columns, 0);
  EXPECT_GE(upright.bottom - upright.top, upright.height * 9 / 10);

  // A click on a plot at a time of the run seeks there.
  const auto clickAt = [&](double seconds) {
    const QPointF inChart = plot.chart()->mapToPosition(QPointF(seconds, plot.valueAxis()->min()));
    const QPoint at = plot.view()->mapFromScene(plot.chart()->mapToScene(inChart)) - QPoint(0, 5);
    QTest::mouseClick(plot.view()->viewport(), Qt::LeftButton, {}, at);
  };
  clickAt(0.5);
  EXPECT_EQ(replay()->step(), 5);
  EXPECT_EQ(graphs()->shownTime(), 0.5);
  EXPECT_TRUE(graphs()->replayNote()->text().isEmpty());
  // A time the run never reached is said, and nothing moves.
  EXPECT_FALSE(replay()->seekTime(99));
  EXPECT_EQ(replay()->step(), 5);
  EXPECT_EQ(replay()->notice()->text(),
            "The run has no step at 99.0 s: it was recorded from 0 to 2.3 s.");

  replay()->close();
  EXPECT_EQ(graphs()->shownTime(), std::nullopt);
  EXPECT_TRUE(plot.timeLine()->points().isEmpty());
  // Closed, a click opens it again there while the run is paused.
  clickAt(1.7);
  ASSERT_NE(replay(), nullptr);
  EXPECT_EQ(replay()->step(), 17);
  // While the run goes on, a click only says when it would.
  pause();
  EXPECT_EQ(replay(), nullptr);
  clickAt(0.4);
  EXPECT_EQ(replay(), nullptr);
  EXPECT_TRUE(graphs()->replayNote()->text().startsWith("A click on a plot replays the run"));
  expectRunning();
  endRun();
}

} // namespace
} // namespace spherion::testing
