#pragma once

#include "scenario_fixture.h"

#include "event_log.h"
#include "graphs_window.h"
#include "run_tools.h"

#include <QLineSeries>

namespace spherion::testing {

// A started program with a folder for exports, and the head-on run of unequal masses: A
// (mass 3, speed 40) comes down and B (mass 1, speed 20) up the y axis, and they meet in
// step 12. Elastic, so A leaves at -10 and B at -70; the total momentum is (0, -100, 0) and
// the kinetic energy 2600 throughout.
class GraphsTest : public ScenarioTest {
protected:
  static constexpr int kCollisionStep = 12;

  void typeHeadOn()
  {
    typeSphere("A", "3", "40", {"0", "-1", "0"});
    typeSphere("B", "1", "20", {"0", "1", "0"});
  }

  RunTools& tools() const { return app->runTools(); }
  GraphsWindow* graphs() const { return tools().graphsWindow(); }
  const EventLog& log() const { return app->eventLog(); }

  // Keys reach a window's shortcuts only while it is the active one.
  static void activate(QWidget* w)
  {
    w->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w->window()));
  }

  // Ctrl+G typed into `where`, its window active.
  void pressGraphs(QWidget* where)
  {
    activate(where);
    QTest::keySequence(where, QKeySequence(Qt::CTRL | Qt::Key_G));
  }

  // The points of a series of the graphs window.
  QList<QPointF> points(GraphSeries which) const { return graphs()->series(which)->points(); }

  // The graphs window caught up with the run through its own paced redraw.
  bool waitForRedraw()
  {
    return QTest::qWaitFor([&] { return graphs() && !graphs()->refreshPending(); }, 10000);
  }

  static QAction* actionNamed(QWidget* surface, const QString& text)
  {
    for (QAction* a : surface->actions()) {
      if (a->text() == text)
        return a;
    }
    ADD_FAILURE() << "no action " << text.toStdString();
    return nullptr;
  }
};

} // namespace spherion::testing
