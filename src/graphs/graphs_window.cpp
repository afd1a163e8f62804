#include "graphs_window.h"

#include "accessibility.h"
#include "event_log.h"
#include "run_history.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLineSeries>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace spherion {

namespace {

double valueOf(const RunSample& s, GraphSeries which)
{
  switch (which) {
  case GraphSeries::SpeedA: return s.speedA;
  case GraphSeries::SpeedB: return s.speedB;
  case GraphSeries::Energy: return s.energy;
  case GraphSeries::MomentumX: return s.momentum[0];
  case GraphSeries::MomentumY: return s.momentum[1];
  case GraphSeries::MomentumZ: return s.momentum[2];
  }
  return 0;
}

constexpr GraphSeries kAllSeries[] = {GraphSeries::SpeedA,    GraphSeries::SpeedB,
                                      GraphSeries::Energy,    GraphSeries::MomentumX,
                                      GraphSeries::MomentumY, GraphSeries::MomentumZ};
const char* const kSeriesNames[] = {"speed A",    "speed B",    "kinetic energy",
                                    "momentum x", "momentum y", "momentum z"};
constexpr int kPlotOf[] = {0, 0, 1, 2, 2, 2};

QString number(double value)
{
  return QString::number(value, 'g', 6);
}

void appendNumber(std::string& out, double value)
{
  char text[32];
  out.append(text, std::to_chars(text, text + sizeof text, value).ptr);
}

} // namespace

GraphsWindow::GraphsWindow(const RunHistory& history, const EventLog& log, QWidget* parent)
    : QWidget(parent, Qt::Window), history_(history), log_(log)
{
  setObjectName(QStringLiteral("frmGraphs"));
  setWindowTitle(QStringLiteral("Spherion Graphs"));
  ui::setSpokenRole(this, ui::SpokenRole::Window);
  resize(900, 720);

  plots_ = new QWidget(this);
  auto* plotColumn = new QVBoxLayout(plots_);
  plotColumn->setContentsMargins(0, 0, 0, 0);
  plot_[0] = addPlot(QStringLiteral("Speeds"), QStringLiteral("speed"),
                     {GraphSeries::SpeedA, GraphSeries::SpeedB}, 0);
  plot_[1] = addPlot(QStringLiteral("Total kinetic energy"), QStringLiteral("energy"),
                     {GraphSeries::Energy}, 1);
  plot_[2] = addPlot(QStringLiteral("Total momentum"), QStringLiteral("momentum"),
                     {GraphSeries::MomentumX, GraphSeries::MomentumY, GraphSeries::MomentumZ}, 2);
  for (QChart* chart : {plot_[0].chart, plot_[1].chart, plot_[2].chart}) {
    auto* view = new QChartView(chart, plots_);
    view->setRenderHint(QPainter::Antialiasing, false);
    plotColumn->addWidget(view);
  }

  auto* side = new QWidget(this);
  auto* form = new QFormLayout(side);
  energyChange_ = new QLineEdit(side);
  energyChange_->setObjectName(QStringLiteral("txtEnergyChange"));
  momentumChange_ = new QLineEdit(side);
  momentumChange_->setObjectName(QStringLiteral("txtMomentumChange"));
  for (QLineEdit* readout : {energyChange_, momentumChange_})
    readout->setReadOnly(true);
  form->addRow(QStringLiteral("Largest relative change of\nkinetic energy at a collision:"),
               energyChange_);
  form->addRow(QStringLiteral("Largest change of\nmomentum at a collision:"), momentumChange_);

  savePlots_ = new QAction(QStringLiteral("Save plots…"), this);
  savePlots_->setShortcut(QKeySequence::Save);
  exportData_ = new QAction(QStringLiteral("Export data…"), this);
  for (QAction* action : {savePlots_, exportData_}) {
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    auto* button = new QPushButton(action->text(), side);
    connect(button, &QPushButton::clicked, action, &QAction::trigger);
    form->addRow(button);
  }
  connect(savePlots_, &QAction::triggered, this, &GraphsWindow::savePlotsRequested);
  connect(exportData_, &QAction::triggered, this, &GraphsWindow::exportDataRequested);

  auto* row = new QHBoxLayout(this);
  row->addWidget(plots_, 1);
  row->addWidget(side, 0, Qt::AlignTop);

  pace_ = new QTimer(this);
  pace_->setSingleShot(true);
  pace_->setInterval(kRefreshMs);
  connect(pace_, &QTimer::timeout, this, &GraphsWindow::refresh);
  refresh();
}

GraphsWindow::Plot GraphsWindow::addPlot(const QString& title, const QString& unit,
                                         std::initializer_list<GraphSeries> which, int index)
{
  Plot p{new QChart, new QValueAxis, new QValueAxis};
  p.chart->setTitle(title);
  p.chart->setAnimationOptions(QChart::NoAnimation);
  // The legend beside the plot and thin margins leave the plot tall enough for its axis
  // title: with the legend above, "momentum" did not fit.
  p.chart->legend()->setAlignment(Qt::AlignRight);
  p.chart->setMargins(QMargins(4, 4, 4, 4));
  p.x->setTitleText(QStringLiteral("time / s"));
  p.y->setTitleText(unit);
  p.chart->addAxis(p.x, Qt::AlignBottom);
  p.chart->addAxis(p.y, Qt::AlignLeft);
  for (GraphSeries s : which) {
    auto* line = new QLineSeries;
    line->setName(QLatin1String(kSeriesNames[static_cast<int>(s)]));
    series_[static_cast<int>(s)] = line;
    p.chart->addSeries(line);
    line->attachAxis(p.x);
    line->attachAxis(p.y);
  }
  auto* marks = new QLineSeries;
  marks->setName(QStringLiteral("collisions"));
  marks->setPen(QPen(Qt::gray, 1, Qt::DashLine));
  markers_[index] = marks;
  p.chart->addSeries(marks);
  marks->attachAxis(p.x);
  marks->attachAxis(p.y);
  return p;
}

void GraphsWindow::requestRefresh()
{
  // A hidden window catches up when it is shown.
  if (isVisible() && !pace_->isActive())
    pace_->start();
}

bool GraphsWindow::refreshPending() const
{
  return pace_->isActive();
}

void GraphsWindow::showEvent(QShowEvent* event)
{
  QWidget::showEvent(event);
  refresh();
}

void GraphsWindow::hideEvent(QHideEvent* event)
{
  pace_->stop();
  QWidget::hideEvent(event);
}

void GraphsWindow::refresh()
{
  pace_->stop();
  const std::vector<RunSample>& samples = history_.samples();
  const double end = samples.empty() ? 1 : std::max(samples.back().time, 0.1);

  std::array<double, 3> lo, hi;
  lo.fill(std::numeric_limits<double>::infinity());
  hi.fill(-std::numeric_limits<double>::infinity());
  QList<QPointF> points;
  points.reserve(static_cast<qsizetype>(samples.size()));
  for (GraphSeries which : kAllSeries) {
    const int plot = kPlotOf[static_cast<int>(which)];
    points.clear();
    for (const RunSample& s : samples) {
      const double v = valueOf(s, which);
      points.append(QPointF(s.time, v));
      lo[plot] = std::min(lo[plot], v);
      hi[plot] = std::max(hi[plot], v);
    }
    series(which)->replace(points);
  }

  const auto& collisions = log_.collisions();
  const std::size_t first = collisions.size() > kMaxMarkers ? collisions.size() - kMaxMarkers : 0;
  markerCount_ = static_cast<int>(collisions.size() - first);
  for (int plot = 0; plot < 3; ++plot) {
    if (!(lo[plot] <= hi[plot]))
      lo[plot] = hi[plot] = 0;
    const double pad = lo[plot] == hi[plot] ? 1 : (hi[plot] - lo[plot]) * 0.05;
    const double bottom = lo[plot] - pad, top = hi[plot] + pad;
    plot_[plot].x->setRange(0, end);
    plot_[plot].y->setRange(bottom, top);
    // One polyline up and down each marker's time, along the bottom edge between them.
    points.clear();
    for (std::size_t i = first; i < collisions.size(); ++i) {
      const double t = collisions[i].time;
      points << QPointF(t, bottom) << QPointF(t, top) << QPointF(t, bottom);
    }
    markers_[plot]->replace(points);
  }
  showReadouts();
}

void GraphsWindow::showReadouts()
{
  const CollisionChanges changes = largestChanges(log_);
  if (changes.collisions == 0) {
    energyChange_->setText(QStringLiteral("no collision"));
    momentumChange_->setText(QStringLiteral("no collision"));
    return;
  }
  energyChange_->setText(number(changes.relativeEnergy));
  momentumChange_->setText(number(changes.momentum));
}

QImage GraphsWindow::plotsImage() const
{
  return plots_->grab().toImage();
}

std::string GraphsWindow::dataCsv() const
{
  std::string out = "time,speed_a,speed_b,energy,momentum_x,momentum_y,momentum_z\n";
  for (const RunSample& s : history_.samples()) {
    appendNumber(out, s.time);
    for (GraphSeries which : kAllSeries) {
      out += ',';
      appendNumber(out, valueOf(s, which));
    }
    out += '\n';
  }
  return out;
}

} // namespace spherion
