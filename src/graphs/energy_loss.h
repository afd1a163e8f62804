#pragma once

#include <QCoreApplication>

class QFormLayout;
class QLineEdit;

namespace spherion {

struct GraphReadouts;

// The energy a run loses where it is not elastic: at each collision (the latest one shown)
// and in all, split into collisions and walls (the core's read-outs, from the event log's
// own figures). The rows are hidden while the run is elastic, leaving the read-outs as they
// always were.
class EnergyLossRows {
  Q_DECLARE_TR_FUNCTIONS(EnergyLossRows)

public:
  explicit EnergyLossRows(QFormLayout* form);

  void show(const GraphReadouts& readouts);

  QLineEdit* latest() const { return latest_; }
  QLineEdit* total() const { return total_; }

private:
  QFormLayout* form_;
  QLineEdit* latest_;
  QLineEdit* total_;
};

} // namespace spherion
