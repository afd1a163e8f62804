#include "graphs_window.h"

#include "axis_scale.h"
#include "energy_loss.h"
#include "event_log.h"
#include "graph_description.h"
#include "graph_plot.h"
#include "program_style.h"
#include "restitution_note.h"
#include "run_history.h"
#include "window_place.h"

#include <QAction>
#include <QChartView>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace spherion {

namespace {

constexpr GraphSeries kAllSeries[] = {GraphSeries::SpeedA,    GraphSeries::SpeedB,
                                      GraphSeries::Energy,    GraphSeries::MomentumX,
                                      GraphSeries::MomentumY, GraphSeries::MomentumZ};
// Which plot each series is on, and which line of it.
constexpr int kPlotOf[] = {0, 0, 1, 2, 2, 2};
constexpr int kLineOf[] = {0, 1, 0, 0, 1, 2};

// Lines that may lie on one another differ in width and dashes as well as colour, so the
// one below still shows beside and between those of the one above.
QPen linePen(const QColor& colour, qreal width, Qt::PenStyle style)
{
  QPen pen(colour, width, style);
  pen.setCapStyle(Qt::FlatCap);
  return pen;
}

QString number(double value)
{
  return QString::number(value, 'g', 6);
}

void appendNumber(std::string& out, double value)
{
  char text[32];
  out.append(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// The latest kMaxMarkers moments.
std::vector<double> latestTimes(const std::vector<Jump>& jumps, std::size_t most)
{
  const std::size_t first = jumps.size() > most ? jumps.size() - most : 0;
  std::vector<double> out;
  for (std::size_t i = first; i < jumps.size(); ++i)
    out.push_back(jumps[i].time);
  return out;
}

} // namespace

GraphsWindow::GraphsWindow(const RunHistory& history, const EventLog& log, QWidget* parent)
    : QWidget(parent, Qt::Window), history_(history), log_(log)
{
  setObjectName(QStringLiteral("frmGraphs"));
  setWindowTitle(tr("Spherion Graphs"));
  ui::setSpokenRole(this, ui::SpokenRole::Window);
  resize(900, 900);
  setMinimumSize(560, 400);
  // Beside the trace window, level with the configuration window; moved and shrunk from
  // there as the screen and the controls in use need.
  ui::placeResizableWhenShown(this, ui::twipRect(14775, 615, 0, 0).topLeft());

  const QColor blue = ui::paletteColour(PaletteColour::Blue);
  const QColor red(192, 0, 0);
  plots_[0] = std::make_unique<GraphPlot>(
      tr("Speeds"), tr("speed /<br>(px per 1/3 s)"),
      QList<GraphPlot::Line>{{GraphSeries::SpeedA, tr("A"), linePen(blue, 4, Qt::SolidLine)},
                             {GraphSeries::SpeedB, tr("B"), linePen(red, 2, Qt::DashLine)}},
      false, this);
  plots_[1] = std::make_unique<GraphPlot>(
      tr("Total kinetic energy"), tr("energy /<br>(mass × speed²)"),
      QList<GraphPlot::Line>{
          {GraphSeries::Energy, tr("total"), linePen(QColor(0, 128, 0), 2, Qt::SolidLine)}},
      false, this);
  plots_[2] = std::make_unique<GraphPlot>(
      tr("Total momentum"), tr("momentum /<br>(mass × speed)"),
      QList<GraphPlot::Line>{
          {GraphSeries::MomentumX, tr("x"), linePen(QColor(0, 150, 150), 5, Qt::SolidLine)},
          {GraphSeries::MomentumY, tr("y"), linePen(QColor(230, 120, 0), 3, Qt::DashLine)},
          {GraphSeries::MomentumZ, tr("z"), linePen(QColor(120, 0, 160), 2, Qt::DotLine)}},
      true, this);
  for (const auto& plot : plots_)
    plot->setTimeClicked([this](double seconds) { emit timeClicked(seconds); });
  side_ = new QWidget(this);
  buildSide(side_);
  grid_ = new QGridLayout(this);
  arrange();

  pace_ = new QTimer(this);
  pace_->setSingleShot(true);
  pace_->setInterval(kRefreshMs);
  connect(pace_, &QTimer::timeout, this, &GraphsWindow::refresh);
  // A description held back by the pace goes out once the pace allows.
  speak_ = new QTimer(this);
  speak_->setSingleShot(true);
  speak_->setInterval(ui::DescriptionPace::kInterval);
  connect(speak_, &QTimer::timeout, this, [this] {
    descriptionPace_.release();
    describe();
  });
  refresh();
}

GraphsWindow::~GraphsWindow() = default;

void GraphsWindow::showReplayNote(const QString& text)
{
  replayNote_->setText(text);
}

void GraphsWindow::showTime(std::optional<double> seconds)
{
  shownTime_ = seconds;
  for (const auto& plot : plots_)
    plot->setTimeLine(seconds);
}

void GraphsWindow::arrange()
{
  // A wide window holds the plots two by two, the read-outs in the fourth place; a tall one
  // one below the other, the read-outs below them. Either way each plot keeps room for its
  // labels.
  const bool wide = width() * 10 >= height() * 11;
  if (grid_->count() > 0 && wide == wide_)
    return;
  wide_ = wide;
  for (const auto& p : plots_)
    grid_->removeWidget(p->view());
  grid_->removeWidget(side_);
  for (int i = 0; i < 4; ++i) {
    grid_->setRowStretch(i, 0);
    grid_->setColumnStretch(i, 0);
  }
  for (int i = 0; i < kPlots; ++i) {
    const int row = wide ? i / 2 : i, column = wide ? i % 2 : 0;
    grid_->addWidget(plots_[i]->view(), row, column);
    grid_->setRowStretch(row, 1);
    grid_->setColumnStretch(column, 1);
  }
  if (wide)
    grid_->addWidget(side_, 1, 1, Qt::AlignTop);
  else
    grid_->addWidget(side_, kPlots, 0);
}

void GraphsWindow::resizeEvent(QResizeEvent* event)
{
  QWidget::resizeEvent(event);
  arrange();
}

void GraphsWindow::buildSide(QWidget* side)
{
  auto* form = new QFormLayout(side);
  form->setContentsMargins(0, 0, 0, 0);
  energyChange_ = new QLineEdit(side);
  energyChange_->setObjectName(QStringLiteral("txtEnergyChange"));
  energyDrift_ = new QLineEdit(side);
  energyDrift_->setObjectName(QStringLiteral("txtEnergyDrift"));
  momentumChange_ = new QLineEdit(side);
  momentumChange_->setObjectName(QStringLiteral("txtMomentumChange"));
  const auto addReadout = [form](const QString& caption, QLineEdit* field) {
    ui::makeOutputField(field);
    field->setAccessibleName(ui::spokenCaption(caption));
    form->addRow(caption, field);
  };
  addReadout(tr("Largest relative change of\nkinetic energy at a collision:"), energyChange_);
  addReadout(tr("Relative drift of kinetic\nenergy over the run:"), energyDrift_);
  addReadout(tr("Largest change of\nmomentum at a collision:"), momentumChange_);
  energyLoss_ = std::make_unique<EnergyLossRows>(form);
  auto* note = new QLabel(tr("A change smaller than a billionth of a plot's values is "
                             "rounding: the plot draws it flat, these fields show its size."),
                          side);
  note->setWordWrap(true);
  form->addRow(note);
  replayNote_ = new QLabel(side);
  replayNote_->setObjectName(QStringLiteral("lblReplayNote"));
  replayNote_->setWordWrap(true);
  form->addRow(replayNote_);

  savePlots_ = new QAction(tr("Save plots…"), this);
  savePlots_->setShortcut(QKeySequence::Save);
  exportData_ = new QAction(tr("Export data…"), this);
  for (QAction* action : {savePlots_, exportData_}) {
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    auto* button = new QPushButton(action->text(), side);
    connect(button, &QPushButton::clicked, action, &QAction::trigger);
    form->addRow(button);
  }
  connect(savePlots_, &QAction::triggered, this, &GraphsWindow::savePlotsRequested);
  connect(exportData_, &QAction::triggered, this, &GraphsWindow::exportDataRequested);
}

QLineSeries* GraphsWindow::series(GraphSeries which) const
{
  const int i = static_cast<int>(which);
  return plots_[kPlotOf[i]]->series(kLineOf[i]);
}

QLineSeries* GraphsWindow::markers(int plot) const
{
  return plots_[plot]->collisionMarkers();
}

QScatterSeries* GraphsWindow::reboundMarkers() const
{
  return plots_[2]->reboundMarkers();
}

void GraphsWindow::setDescriptionClock(ui::DescriptionPace::Clock clock)
{
  descriptionPace_ = ui::DescriptionPace(std::move(clock));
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
  descriptionPace_.release();
  refresh();
}

void GraphsWindow::hideEvent(QHideEvent* event)
{
  pace_->stop();
  speak_->stop();
  QWidget::hideEvent(event);
}

void GraphsWindow::refresh()
{
  pace_->stop();
  const std::vector<RunSample>& samples = history_.samples();
  const std::vector<Jump> collisions = collisionJumps(log_);
  const std::vector<Jump> rebounds = reboundJumps(log_);
  const std::vector<Jump> both = mergedJumps(collisions, rebounds);
  const AxisScale time = timeScale(samples.empty() ? 0 : samples.back().time);

  std::array<double, kPlots> lo, hi, scale{};
  lo.fill(std::numeric_limits<double>::infinity());
  hi.fill(-std::numeric_limits<double>::infinity());
  for (const RunSample& s : samples) {
    scale[0] = std::max({scale[0], s.speedA, s.speedB});
    scale[1] = std::max(scale[1], std::abs(s.energy));
    scale[2] = std::max(scale[2], s.momentumScale);
  }
  for (GraphSeries which : kAllSeries) {
    const int plot = kPlotOf[static_cast<int>(which)];
    // Speeds and energy change at collisions, momentum at the walls.
    const std::vector<Jump>& jumps = plot == 0 ? collisions : (plot == 1 ? both : rebounds);
    const std::vector<LinePoint> line =
        stepLine(samples, which, jumps, kRoundingFloor * scale[plot]);
    for (const LinePoint& p : line) {
      lo[plot] = std::min(lo[plot], p.value);
      hi[plot] = std::max(hi[plot], p.value);
    }
    plots_[plot]->setLine(kLineOf[static_cast<int>(which)], line);
  }

  const std::vector<double> collisionTimes = latestTimes(collisions, kMaxMarkers);
  const std::vector<double> reboundTimes = latestTimes(rebounds, kMaxMarkers);
  markerCount_ = static_cast<int>(collisionTimes.size());
  for (int plot = 0; plot < kPlots; ++plot) {
    const bool empty = !(lo[plot] <= hi[plot]);
    plots_[plot]->setScales(
        time, valueScale(empty ? 0 : lo[plot], empty ? 0 : hi[plot], scale[plot], plot == 0));
    plots_[plot]->setMarkers(collisionTimes, plot == 2 ? reboundTimes : std::vector<double>{});
    plots_[plot]->setTimeLine(shownTime_);
  }
  showReadouts();
  showRestitution();
  if (descriptionPace_.due())
    describe();
  else if (!speak_->isActive())
    speak_->start();
}

void GraphsWindow::showReadouts()
{
  const std::vector<RunSample>& samples = history_.samples();
  const ConservationFigures figures = conservationFigures(samples, log_);
  energyDrift_->setText(samples.empty() ? QString() : number(figures.energyDrift));
  energyLoss_->show(log_);
  if (figures.collisions == 0) {
    energyChange_->setText(tr("no collision"));
    momentumChange_->setText(tr("no collision"));
    return;
  }
  energyChange_->setText(number(figures.energyChange));
  momentumChange_->setText(number(figures.momentumChange));
}

void GraphsWindow::showRestitution()
{
  setWindowTitle(withRestitutionNote(tr("Spherion Graphs"), log_.restitution()));
  const QString note = restitutionNote(log_.restitution());
  for (const auto& plot : plots_)
    plot->setNote(note);
}

void GraphsWindow::describe()
{
  speak_->stop();
  const std::array<QString, kPlots> words = describePlots(history_.samples(), log_);
  for (int plot = 0; plot < kPlots; ++plot)
    plots_[plot]->view()->setAccessibleDescription(words[plot]);
}

QImage GraphsWindow::plotsImage() const
{
  // One below the other, whatever the window's arrangement.
  QList<QImage> pictures;
  QSize size;
  for (const auto& p : plots_) {
    pictures << p->view()->grab().toImage();
    size = QSize(std::max(size.width(), pictures.back().width()),
                 size.height() + pictures.back().height());
  }
  QImage out(size, QImage::Format_RGB32);
  out.fill(Qt::white);
  QPainter painter(&out);
  int top = 0;
  for (const QImage& picture : pictures) {
    painter.drawImage(QPoint(0, top), picture);
    top += picture.height();
  }
  return out;
}

std::string GraphsWindow::dataCsv() const
{
  const std::vector<RunSample>& samples = history_.samples();
  const std::vector<int> collisions = jumpsPerSample(samples, collisionJumps(log_));
  const std::vector<int> rebounds = jumpsPerSample(samples, reboundJumps(log_));
  std::string out = "time,speed_a,speed_b,energy,momentum_x,momentum_y,momentum_z,collisions,"
                    "wall_rebounds\n";
  for (std::size_t i = 0; i < samples.size(); ++i) {
    appendNumber(out, samples[i].time);
    for (GraphSeries which : kAllSeries) {
      out += ',';
      appendNumber(out, valueOf(samples[i], which));
    }
    out += ',' + std::to_string(collisions[i]) + ',' + std::to_string(rebounds[i]) + '\n';
  }
  return out;
}

} // namespace spherion
