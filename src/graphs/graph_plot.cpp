#include "graph_plot.h"

#include "accessibility.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QScatterSeries>

namespace spherion {

namespace {

// Labels are ours, not printf's, so they are round and never read "-0.0".
void setTicks(QCategoryAxis* axis, const AxisScale& scale)
{
  QStringList labels;
  for (double t : scale.ticks)
    labels << QString::fromStdString(tickLabel(t, scale.decimals));
  if (axis->min() == scale.min && axis->max() == scale.max && axis->categoriesLabels() == labels)
    return;
  for (const QString& old : axis->categoriesLabels())
    axis->remove(old);
  axis->setRange(scale.min, scale.max);
  axis->setStartValue(scale.min);
  for (qsizetype i = 0; i < labels.size(); ++i)
    axis->append(labels[i], scale.ticks[static_cast<std::size_t>(i)]);
}

QCategoryAxis* newAxis(const QString& title)
{
  auto* axis = new QCategoryAxis;
  axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  axis->setTitleText(title);
  // Plain, not the theme's bold: a two-line unit then fits beside a short plot.
  QFont font = axis->titleFont();
  font.setBold(false);
  axis->setTitleFont(font);
  return axis;
}

void attach(QChart* chart, QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y)
{
  chart->addSeries(series);
  series->attachAxis(x);
  series->attachAxis(y);
}

// Turns a click on a chart's view into the time under it.
class ClickToTime final : public QObject {
public:
  ClickToTime(QChartView* view, std::function<void(double)>& told)
      : QObject(view), view_(view), told_(told)
  {}

protected:
  bool eventFilter(QObject*, QEvent* event) override
  {
    if (event->type() != QEvent::MouseButtonPress || !told_)
      return false;
    const auto* press = static_cast<QMouseEvent*>(event);
    if (press->button() != Qt::LeftButton)
      return false;
    QChart* chart = view_->chart();
    const QPointF at = chart->mapFromScene(view_->mapToScene(press->position().toPoint()));
    if (!chart->plotArea().contains(at))
      return false;
    told_(chart->mapToValue(at).x());
    return true;
  }

private:
  QChartView* view_;
  std::function<void(double)>& told_;
};

} // namespace

GraphPlot::GraphPlot(const QString& title, const QString& valueTitle, const QList<Line>& lines,
                     bool reboundMarkers, QWidget* parent)
    : title_(title), chart_(new QChart), view_(new QChartView(chart_, parent)),
      x_(newAxis(tr("time / s"))), y_(newAxis(valueTitle))
{
  chart_->setTitle(title);
  chart_->setAnimationOptions(QChart::NoAnimation);
  // The legend below with short names leaves the value axis the width its labels need: Qt
  // Charts gives the axes at most two fifths of what the legend leaves, and elides the rest.
  chart_->legend()->setAlignment(Qt::AlignBottom);
  chart_->setMargins(QMargins(2, 2, 2, 2));
  chart_->layout()->setContentsMargins(0, 0, 0, 0);
  chart_->setBackgroundRoundness(0);
  chart_->addAxis(x_, Qt::AlignBottom);
  chart_->addAxis(y_, Qt::AlignLeft);
  view_->setRenderHint(QPainter::Antialiasing, false);
  ui::setSpokenRole(view_, ui::SpokenRole::Picture);
  view_->setAccessibleName(title);
  // Tab reaches it, so a screen reader can read what it shows.
  view_->setFocusPolicy(Qt::TabFocus);

  // Markers first: the lines are drawn over them.
  collisions_ = new QLineSeries;
  collisions_->setName(tr("collisions"));
  collisions_->setPen(QPen(Qt::gray, 1, Qt::DashLine));
  attach(chart_, collisions_, x_, y_);
  if (reboundMarkers) {
    rebounds_ = new QScatterSeries;
    rebounds_->setName(tr("wall rebounds"));
    rebounds_->setMarkerShape(QScatterSeries::MarkerShapeTriangle);
    rebounds_->setMarkerSize(9);
    rebounds_->setColor(QColor(90, 90, 90));
    rebounds_->setBorderColor(QColor(90, 90, 90));
    attach(chart_, rebounds_, x_, y_);
  }
  for (const Line& line : lines) {
    auto* series = new QLineSeries;
    series->setName(line.name);
    attach(chart_, series, x_, y_);
    series->setPen(line.pen);
    lines_ << series;
  }
  // Over everything, and not in the legend: it marks a moment, not a quantity.
  timeLine_ = new QLineSeries;
  timeLine_->setPen(QPen(QColor(255, 0, 255), 2, Qt::SolidLine));
  attach(chart_, timeLine_, x_, y_);
  for (QLegendMarker* marker : chart_->legend()->markers(timeLine_))
    marker->setVisible(false);
  view_->viewport()->installEventFilter(new ClickToTime(view_, timeClicked_));
}

void GraphPlot::setTimeLine(std::optional<double> time)
{
  if (!time) {
    timeLine_->clear();
    return;
  }
  timeLine_->replace({QPointF(*time, y_->min()), QPointF(*time, y_->max())});
}

void GraphPlot::setTimeClicked(std::function<void(double)> clicked)
{
  timeClicked_ = std::move(clicked);
}

void GraphPlot::setNote(const QString& note)
{
  // Set only on a change: a new title lays the chart out again.
  const QString title = note.isEmpty() ? title_ : title_ + QStringLiteral("<br>") + note;
  if (chart_->title() == title)
    return;
  chart_->setTitle(title);
  view_->setAccessibleName(note.isEmpty() ? title_ : tr("%1, %2").arg(title_, note));
}

void GraphPlot::setScales(const AxisScale& time, const AxisScale& value)
{
  setTicks(x_, time);
  setTicks(y_, value);
}

void GraphPlot::setLine(int line, const std::vector<LinePoint>& points)
{
  QList<QPointF> list;
  list.reserve(static_cast<qsizetype>(points.size()));
  for (const LinePoint& p : points)
    list.append(QPointF(p.time, p.value));
  lines_[line]->replace(list);
}

void GraphPlot::setMarkers(const std::vector<double>& collisions,
                           const std::vector<double>& rebounds)
{
  const double bottom = y_->min(), top = y_->max();
  // One polyline up and down each marker's time, along the bottom edge between them.
  QList<QPointF> points;
  points.reserve(3 * static_cast<qsizetype>(collisions.size()));
  for (double t : collisions)
    points << QPointF(t, bottom) << QPointF(t, top) << QPointF(t, bottom);
  collisions_->replace(points);
  if (!rebounds_)
    return;
  // Along the top, clear of the lines' usual place in the middle.
  const double high = top - (top - bottom) * 0.04;
  points.clear();
  for (double t : rebounds)
    points << QPointF(t, high);
  rebounds_->replace(points);
}

} // namespace spherion
