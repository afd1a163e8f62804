/*
 * A window that shows a run's history as three plots, with the conservation read-outs and the save
 * and export buttons beside them. It only reads the history and event log. A request starts a
 * single-shot timer, and when that fires refresh rebuilds every plot and read-out from the whole
 * history. A second timer and a DescriptionPace hold back the screen-reader descriptions. arrange
 * re-lays the grid whenever the window's shape crosses between wide and tall. plotsImage and
 * dataCsv give what the save and export actions write.
 */
#include "graphs_window.h"

#include "energy_loss.h"
#include "event_log.h"
#include "graph_description.h"
#include "graph_plot.h"
#include "graph_plots.h"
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

// Lines that may lie on one another differ in width and dashes as well as colour, so the
// one below still shows beside and between those of the one above.
QPen linePen(const QColor& colour, qreal width, Qt::PenStyle style)
{
  QPen pen(colour, width, style);
  // Flat caps end each stroke and dash exactly at its end point, instead of the default square
  // cap's half-width overhang.
  pen.setCapStyle(Qt::FlatCap);
  return pen;
}

void appendNumber(std::string& out, double value)
{
  // Without a format, to_chars writes the shortest text that reads back as the same double,
  // independent of locale (0.1 gives "0.1"), and 32 characters hold any such text.
  char text[32];
  out.append(text, std::to_chars(text, text + sizeof text, value).ptr);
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
  // A is added first and drawn wide and solid; B is drawn over it, narrower and dashed, so A still
  // shows beside B and through B's gaps when the speeds are equal.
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
  // Only the momentum plot gets rebound markers; its widths fall from 5 to 2 so x, y and z stay
  // apart when they coincide.
  plots_[2] = std::make_unique<GraphPlot>(
      tr("Total momentum"), tr("momentum /<br>(mass × speed)"),
      QList<GraphPlot::Line>{
          {GraphSeries::MomentumX, tr("x"), linePen(QColor(0, 150, 150), 5, Qt::SolidLine)},
          {GraphSeries::MomentumY, tr("y"), linePen(QColor(230, 120, 0), 3, Qt::DashLine)},
          {GraphSeries::MomentumZ, tr("z"), linePen(QColor(120, 0, 160), 2, Qt::DotLine)}},
      true, this);
  for (const auto& plot : plots_)
    plot->setTimeClicked([this](double seconds) { emit timeClicked(seconds); });
  // The side panel and the grid must exist before arrange places them.
  side_ = new QWidget(this);
  buildSide(side_);
  grid_ = new QGridLayout(this);
  arrange();

  pace_ = new QTimer(this);
  // Single-shot: requestRefresh arms it once, and refresh stops it, so at most one redraw is
  // pending.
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
  // Fills the plots while still hidden, since refresh, unlike requestRefresh, does not check
  // visibility.
  refresh();
}

GraphsWindow::~GraphsWindow() = default;

void GraphsWindow::showReplayNote(const QString& text)
{
  replayNote_->setText(text);
}

void GraphsWindow::showTime(std::optional<double> seconds)
{
  // Kept so each refresh draws the line again against the value axis it has just rescaled.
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
  // An empty grid is always filled, whatever wide_ starts as; otherwise nothing moves until the
  // shape changes.
  if (grid_->count() > 0 && wide == wide_)
    return;
  wide_ = wide;
  for (const auto& p : plots_)
    grid_->removeWidget(p->view());
  grid_->removeWidget(side_);
  // Clears the stretch of the first four rows and columns, enough for the tall layout's rows, so
  // the other layout's stretches do not linger.
  for (int i = 0; i < 4; ++i) {
    grid_->setRowStretch(i, 0);
    grid_->setColumnStretch(i, 0);
  }
  for (int i = 0; i < kPlots; ++i) {
    // Wide puts plot 0 at (0,0), plot 1 at (0,1) and plot 2 at (1,0), leaving (1,1) for the
    // read-outs.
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
  // Each read-out is a read-only output field whose spoken name comes from its two-line caption.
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
  // Each action sits on the window with a window-wide shortcut, and its button triggers the
  // action, so key and click emit the same signal.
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
  // The enum's integer indexes two tables that give the plot holding the series and its line
  // within that plot.
  return plots_[kPlotOfSeries[i]]->series(kLineOfSeries[i]);
}

QLineSeries* GraphsWindow::markers(int plot) const
{
  return plots_[plot]->collisionMarkers();
}

QScatterSeries* GraphsWindow::reboundMarkers() const
{
  // Plot 2, momentum, is the only one built with rebound markers.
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
  // Releasing the pace lets the first description after showing go out at once, and refresh
  // catches up on the requests skipped while hidden.
  descriptionPace_.release();
  refresh();
}

void GraphsWindow::hideEvent(QHideEvent* event)
{
  // With both timers stopped, and requestRefresh not starting them while hidden, a hidden window
  // does no redraw work.
  pace_->stop();
  speak_->stop();
  QWidget::hideEvent(event);
}

void GraphsWindow::refresh()
{
  // A direct call makes a pending timed redraw redundant.
  pace_->stop();
  const std::array<PlotData, kGraphPlots> plots = graphPlots(history_.samples(), log_, kMaxMarkers);
  // The marker count is taken from the first plot's collisions.
  markerCount_ = static_cast<int>(plots[0].collisions.size());
  for (int plot = 0; plot < kPlots; ++plot) {
    const PlotData& data = plots[static_cast<std::size_t>(plot)];
    for (std::size_t line = 0; line < data.lines.size(); ++line)
      plots_[plot]->setLine(static_cast<int>(line), data.lines[line]);
    // Scales go before markers and the time line, because those two read the value axis's new
    // range.
    plots_[plot]->setScales(data.time, data.value);
    plots_[plot]->setMarkers(data.collisions, data.rebounds);
    plots_[plot]->setTimeLine(shownTime_);
  }
  showReadouts();
  showRestitution();
  // A description that is not yet due is left to speak_, which is started only if it is not
  // already waiting.
  if (descriptionPace_.due())
    describe();
  else if (!speak_->isActive())
    speak_->start();
}

void GraphsWindow::showReadouts()
{
  const GraphReadouts readouts = graphReadouts(history_.samples(), log_);
  energyDrift_->setText(QString::fromStdString(readouts.energyDrift));
  energyChange_->setText(QString::fromStdString(readouts.energyChange));
  momentumChange_->setText(QString::fromStdString(readouts.momentumChange));
  energyLoss_->show(readouts);
}

void GraphsWindow::showRestitution()
{
  // Set on every refresh so the title follows a change of restitution; setNote itself skips an
  // unchanged note.
  setWindowTitle(withRestitutionNote(tr("Spherion Graphs"), log_.restitution()));
  const QString note = restitutionNote(log_.restitution());
  for (const auto& plot : plots_)
    plot->setNote(note);
}

void GraphsWindow::describe()
{
  // Stopped so a waiting timed description does not repeat this one.
  speak_->stop();
  const std::array<std::string, kPlots> words = describePlots(history_.samples(), log_);
  for (int plot = 0; plot < kPlots; ++plot)
    plots_[plot]->view()->setAccessibleDescription(QString::fromStdString(words[plot]));
}

QImage GraphsWindow::plotsImage() const
{
  // One below the other, whatever the window's arrangement.
  QList<QImage> pictures;
  QSize size;
  for (const auto& p : plots_) {
    pictures << p->view()->grab().toImage();
    // Width is the widest picture and height their sum: pictures 400×300, 380×300 and 400×320 give
    // 400×920.
    size = QSize(std::max(size.width(), pictures.back().width()),
                 size.height() + pictures.back().height());
  }
  QImage out(size, QImage::Format_RGB32);
  // White fill shows to the right of any narrower picture.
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
  // One count per sample, indexed by sample below, each counting the jumps since the sample
  // before.
  const std::vector<int> collisions = jumpsPerSample(samples, collisionJumps(log_));
  const std::vector<int> rebounds = jumpsPerSample(samples, reboundJumps(log_));
  std::string out = "time,speed_a,speed_b,energy,momentum_x,momentum_y,momentum_z,collisions,"
                    "wall_rebounds\n";
  for (std::size_t i = 0; i < samples.size(); ++i) {
    appendNumber(out, samples[i].time);
    // The columns follow kGraphSeries's order, so the header above must list them in that same
    // order; an empty history yields the header alone.
    for (GraphSeries which : kGraphSeries) {
      out += ',';
      appendNumber(out, valueOf(samples[i], which));
    }
    out += ',' + std::to_string(collisions[i]) + ',' + std::to_string(rebounds[i]) + '\n';
  }
  return out;
}

} // namespace spherion
