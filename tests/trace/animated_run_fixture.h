// The animated run with a fake host: the trace window real, the rest recorded.
#pragma once

#include "animated_run.h"
#include "event_log.h"
#include "run_record.h"

#include "fake_run_host.h"
#include "sim_state.h"
#include "trace_draw.h"
#include "trace_surface.h"
#include "trace_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace spherion {

using Log = std::vector<std::string>;

class AnimatedRunTest : public testing::Test {
protected:
  AnimatedRunTest()
  {
    applyStartupConstants(s);
    host.run = &run;
  }
  ~AnimatedRunTest() override { flushDeletes(); }

  static void flushDeletes()
  {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  TraceWindow& window()
  {
    TraceWindow* w = run.window();
    if (!w)
      throw std::runtime_error("no trace window");
    return *w;
  }
  QTimer& timer() { return *window().tmrTrace(); }
  void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

  // The log from `from` on.
  Log since(std::size_t from) const { return Log(host.log.begin() + from, host.log.end()); }

  // A and B head-on along y at 300 px/s: they meet in the second step.
  void aimHeadOn()
  {
    host.speedA = host.speedB = 300;
    host.dirA = {0, -1, 0};
    host.dirB = {0, 1, 0};
  }

  // Ticks until the spheres have collided once; the log position of that tick.
  std::size_t tickUntilCollision()
  {
    for (int i = 0; i < 10; ++i) {
      const std::size_t before = host.log.size();
      run.advanceOneTick();
      if (s.hitCountAB > 0)
        return before;
    }
    throw std::runtime_error("no collision");
  }

  void expectButtons(bool stop, bool end, bool quit, const char* caption)
  {
    EXPECT_EQ(window().cmdStop()->isEnabled(), stop);
    EXPECT_EQ(window().cmdEnd()->isEnabled(), end);
    EXPECT_EQ(window().cmdQuit()->isEnabled(), quit);
    EXPECT_EQ(window().cmdStop()->text(), caption);
  }

  SimState s;
  test::FakeRunHost host{s};
  EventLog events;
  RunRecord record;
  AnimatedRun run{s, host.parts(), events, record};
};

} // namespace spherion
