#pragma once

#include "axis_scale.h"
#include "graph_lines.h"

#include <QCoreApplication>
#include <QList>
#include <QPen>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QCategoryAxis;
class QChart;
class QChartView;
class QLineSeries;
class QScatterSeries;
class QWidget;

namespace spherion {

// One plot of the graphs window against the run's time: its lines drawn as steps, a grey
// upright marker at every collision, optionally a triangle at every wall rebound, and axes
// with round ticks and units. The view is a picture a screen reader can name and describe.
class GraphPlot {
  Q_DECLARE_TR_FUNCTIONS(GraphPlot)

public:
  struct Line {
    GraphSeries which;
    QString name;
    QPen pen;
  };

  GraphPlot(const QString& title, const QString& valueTitle, const QList<Line>& lines,
            bool reboundMarkers, QWidget* parent);

  QChartView* view() const { return view_; }
  QChart* chart() const { return chart_; }
  QCategoryAxis* timeAxis() const { return x_; }
  QCategoryAxis* valueAxis() const { return y_; }
  QLineSeries* series(int line) const { return lines_[line]; }
  QLineSeries* collisionMarkers() const { return collisions_; }
  QScatterSeries* reboundMarkers() const { return rebounds_; }

  void setScales(const AxisScale& time, const AxisScale& value);
  void setLine(int line, const std::vector<LinePoint>& points);
  // Marks these moments; the value axis must be set first.
  void setMarkers(const std::vector<double>& collisions, const std::vector<double>& rebounds);
  // An upright line at the time a replay shows, or none; the value axis must be set first.
  void setTimeLine(std::optional<double> time);
  QLineSeries* timeLine() const { return timeLine_; }
  // A second line under the title, or none for an empty note.
  void setNote(const QString& note);
  // Told of the time under a click of the left button inside the plot area.
  void setTimeClicked(std::function<void(double)> clicked);

private:
  QString title_;
  QChart* chart_;
  QChartView* view_;
  QCategoryAxis* x_;
  QCategoryAxis* y_;
  QList<QLineSeries*> lines_;
  QLineSeries* collisions_;
  QScatterSeries* rebounds_ = nullptr;
  QLineSeries* timeLine_;
  std::function<void(double)> timeClicked_;
};

} // namespace spherion
