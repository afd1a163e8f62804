#pragma once

#include "scenario_fixture.h"

#include "event_log.h"
#include "graph_plot.h"
#include "graphs_window.h"
#include "run_history.h"
#include "run_tools.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QPainter>

#include <algorithm>
#include <limits>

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

  const std::vector<RunSample>& samples() const { return tools().history().samples(); }

  // Where a plot draws pixels of one colour: in how many columns of its plot area, and the
  // highest and lowest row and the rightmost column, in the plot area's own pixels, and the
  // most rows it fills in any one column (a level line's thickness).
  struct Drawn {
    int columns = 0, thickest = 0;
    int top = std::numeric_limits<int>::max(), bottom = -1, right = -1;
    int height = 0, width = 0; // of the plot area
  };
  // At `ratio` 2 the chart is drawn as on a screen at twice the scale, in device pixels.
  Drawn drawn(int plot, const QColor& colour, int ratio = 1) const
  {
    const GraphPlot& p = graphs()->plot(plot);
    QImage picture = p.view()->grab().toImage();
    QRect area = p.view()->mapFromScene(p.chart()->plotArea()).boundingRect();
    if (ratio != 1) {
      const QRectF scene = p.view()->sceneRect();
      picture = QImage((scene.size() * ratio).toSize(), QImage::Format_RGB32);
      picture.fill(Qt::white);
      QPainter painter(&picture);
      p.view()->scene()->render(&painter, QRectF(picture.rect()), scene);
      const QRectF plotArea = p.chart()->plotArea().translated(-scene.topLeft());
      area = QRectF(plotArea.topLeft() * ratio, plotArea.size() * ratio)
                 .toAlignedRect()
                 .intersected(picture.rect());
    }
    Drawn out;
    out.height = area.height();
    out.width = area.width();
    for (int x = area.left(); x <= area.right(); ++x) {
      int rows = 0;
      for (int y = area.top(); y <= area.bottom(); ++y) {
        if (picture.pixelColor(x, y) != colour)
          continue;
        ++rows;
        out.top = std::min(out.top, y - area.top());
        out.bottom = std::max(out.bottom, y - area.top());
        out.right = x - area.left();
      }
      out.columns += rows > 0 ? 1 : 0;
      out.thickest = std::max(out.thickest, rows);
    }
    return out;
  }
  QColor colourOf(GraphSeries which) const { return graphs()->series(which)->pen().color(); }

  // The labels of a plot's value axis, bottom to top.
  QStringList valueLabels(int plot) const
  {
    return graphs()->plot(plot).valueAxis()->categoriesLabels();
  }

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
