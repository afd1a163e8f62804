#pragma once

#include "accessibility.h"
#include "graph_lines.h"
#include "graph_plots.h"

#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QGridLayout;
class QLabel;
class QLineEdit;
class QLineSeries;
class QScatterSeries;
class QTimer;

namespace spherion {

class EnergyLossRows;
class EventLog;
class GraphPlot;
class RunHistory;

// Three plots against the run's elapsed time (the speeds, the total kinetic energy, the total
// momentum's components), a marker at every collision and on the momentum plot at every wall
// rebound, and beside them how well energy and momentum were kept. It reads the run's history
// and event log; it never changes them.
//
// Redrawing is paced: requestRefresh() coalesces into one redraw at most every kRefreshMs, and
// none while the window is hidden, so a tick costs the recording alone. With the history
// bounded too, a redraw costs the same after minutes or hours.
class GraphsWindow : public QWidget {
  Q_OBJECT
public:
  static constexpr int kRefreshMs = 250;
  // Markers for the latest collisions and rebounds only; older ones are left off the plots.
  static constexpr int kMaxMarkers = static_cast<int>(kMaxPlotMarkers);
  // The plots: 0 speeds, 1 energy, 2 momentum.
  static constexpr int kPlots = kGraphPlots;

  GraphsWindow(const RunHistory& history, const EventLog& log, QWidget* parent = nullptr);
  ~GraphsWindow() override;

  // The run changed; the plots follow within kRefreshMs.
  void requestRefresh();
  bool refreshPending() const;
  // Brings the plots and the read-outs up to date at once.
  void refresh();

  const GraphPlot& plot(int index) const { return *plots_[index]; }
  QLineSeries* series(GraphSeries which) const;
  // The collision markers of a plot.
  QLineSeries* markers(int plot) const;
  QScatterSeries* reboundMarkers() const;
  int markerCount() const { return markerCount_; }
  QLineEdit* energyReadout() const { return energyChange_; }
  QLineEdit* momentumReadout() const { return momentumChange_; }
  QLineEdit* energyDriftReadout() const { return energyDrift_; }
  // Shown only for a run that is not elastic.
  const EnergyLossRows& energyLoss() const { return *energyLoss_; }
  QAction* savePlotsAction() const { return savePlots_; }
  QAction* exportDataAction() const { return exportData_; }
  // What the plots tell a screen reader from now on: a new description at most once a second.
  void setDescriptionClock(ui::DescriptionPace::Clock clock);

  // An upright line on every plot at the time a replay shows; none for nullopt.
  void showTime(std::optional<double> seconds);
  std::optional<double> shownTime() const { return shownTime_; }
  // A line about the replay under the read-outs: why a click did not seek it.
  void showReplayNote(const QString& text);
  QLabel* replayNote() const { return replayNote_; }

  // The three plots as one picture.
  QImage plotsImage() const;
  // The history as CSV: a header, then one row per kept sample with the collisions and wall
  // rebounds since the row before.
  std::string dataCsv() const;

signals:
  void savePlotsRequested();
  void exportDataRequested();
  // A plot was clicked at this time of the run.
  void timeClicked(double seconds);

protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  void buildSide(QWidget* side);
  void arrange();
  void showReadouts();
  // The caption and the plots' titles say when the run is not elastic.
  void showRestitution();
  void describe();

  const RunHistory& history_;
  const EventLog& log_;
  QGridLayout* grid_ = nullptr;
  QWidget* side_ = nullptr;
  bool wide_ = true;
  std::array<std::unique_ptr<GraphPlot>, kPlots> plots_;
  int markerCount_ = 0;
  QLineEdit* energyChange_ = nullptr;
  QLineEdit* momentumChange_ = nullptr;
  QLineEdit* energyDrift_ = nullptr;
  std::unique_ptr<EnergyLossRows> energyLoss_;
  QLabel* replayNote_ = nullptr;
  QAction* savePlots_ = nullptr;
  QAction* exportData_ = nullptr;
  QTimer* pace_ = nullptr;
  QTimer* speak_ = nullptr;
  ui::DescriptionPace descriptionPace_;
  std::optional<double> shownTime_;
};

} // namespace spherion
