#pragma once

#include <QCoreApplication>
#include <QWidget>

#include "status_fields.h"

#include <array>
#include <cstdint>

class QLineEdit;

namespace spherion {

class EventIndex;
struct SimState;

// What the replay shows of a step as text: the step, its time and its event, and the fields
// the status window would show then, under the status window's captions and field names.
class ReplayValues : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(ReplayValues)

public:
  explicit ReplayValues(QWidget* parent = nullptr);

  // The state after a step of the run, with the run's events for naming what happened.
  void show(const SimState& s, const EventIndex& events);

  QLineEdit* step() const { return step_; }
  QLineEdit* eventField() const { return event_; }

private:
  using Fields = std::array<QLineEdit*, 3>;
  QLineEdit* field(const QString& name, const QString& spoken);
  QWidget* table(const QString& caption, const QString& nameA, const QString& nameB, Fields& a,
                 Fields& b);

  QLineEdit* step_ = nullptr;
  QLineEdit* event_ = nullptr;
  StatusFields fields_;
};

} // namespace spherion
