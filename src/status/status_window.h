#pragma once

#include "program_window.h"
#include "status_fields.h"

#include <array>

class QLineEdit;
class QPushButton;

namespace spherion {

struct SimState;
struct ContactResult;

// frmStatus: elapsed time, the counters and the centres of both spheres during a run, and
// the contact centres of the latest sphere-sphere collision. Each run creates it anew with
// the default texts. Array fields are named by element, "txtCTA(0)" for row x.
class StatusWindow final : public ProgramWindow {
  Q_OBJECT

public:
  StatusWindow();

  // Refreshes every field but the collision coordinates from the state.
  void showState(const SimState& s);
  // Writes the contact centres of a sphere-sphere collision.
  void showContacts(const ContactResult& contact);

  void setCloseEnabled(bool enabled);
  QPushButton* closeButton() const { return cmdClose_; }

signals:
  // "close" was pressed; what it does belongs to whoever ran the batch run.
  void closeClicked();

private:
  void setReadingOrder();

  StatusFields fields_;
  QPushButton* cmdClose_ = nullptr;
};

} // namespace spherion
