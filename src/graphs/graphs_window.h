#pragma once

#include <QWidget>

#include <array>
#include <cstdint>
#include <string>

class QAction;
class QChart;
class QChartView;
class QLineEdit;
class QLineSeries;
class QTimer;
class QValueAxis;

namespace spherion {

class EventLog;
class RunHistory;

enum class GraphSeries { SpeedA, SpeedB, Energy, MomentumX, MomentumY, MomentumZ };
inline constexpr int kGraphSeriesCount = 6;

// Three plots against the run's elapsed time (the speeds, the total kinetic energy, the total
// momentum's components), a vertical marker at every collision, and beside them the largest
// changes across a collision. It reads the run's history and event log; it never changes them.
//
// Redrawing is paced: requestRefresh() coalesces into one redraw at most every kRefreshMs, and
// none while the window is hidden, so a tick costs the recording alone. With the history
// bounded too, a redraw costs the same after minutes or hours.
class GraphsWindow : public QWidget {
  Q_OBJECT
public:
  static constexpr int kRefreshMs = 250;
  // Markers for the latest collisions only; older ones are left off the plots.
  static constexpr int kMaxMarkers = 500;

  GraphsWindow(const RunHistory& history, const EventLog& log, QWidget* parent = nullptr);

  // The run changed; the plots follow within kRefreshMs.
  void requestRefresh();
  bool refreshPending() const;
  // Brings the plots and the read-outs up to date at once.
  void refresh();

  QLineSeries* series(GraphSeries which) const { return series_[static_cast<int>(which)]; }
  // The marker series of plot 0 (speeds), 1 (energy) or 2 (momentum).
  QLineSeries* markers(int plot) const { return markers_[plot]; }
  int markerCount() const { return markerCount_; }
  QLineEdit* energyReadout() const { return energyChange_; }
  QLineEdit* momentumReadout() const { return momentumChange_; }
  QAction* savePlotsAction() const { return savePlots_; }
  QAction* exportDataAction() const { return exportData_; }

  // The three plots as one picture.
  QImage plotsImage() const;
  // The history as CSV: a header, then one row per kept sample.
  std::string dataCsv() const;

signals:
  void savePlotsRequested();
  void exportDataRequested();

protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

private:
  struct Plot {
    QChart* chart;
    QValueAxis* x;
    QValueAxis* y;
  };
  Plot addPlot(const QString& title, const QString& unit, std::initializer_list<GraphSeries> which,
               int index);
  void showReadouts();

  const RunHistory& history_;
  const EventLog& log_;
  QWidget* plots_ = nullptr;
  std::array<QLineSeries*, kGraphSeriesCount> series_{};
  std::array<QLineSeries*, 3> markers_{};
  std::array<Plot, 3> plot_{};
  int markerCount_ = 0;
  QLineEdit* energyChange_ = nullptr;
  QLineEdit* momentumChange_ = nullptr;
  QAction* savePlots_ = nullptr;
  QAction* exportData_ = nullptr;
  QTimer* pace_ = nullptr;
};

} // namespace spherion
