#pragma once

#include <array>

class QLineEdit;

namespace spherion {

struct StatusTexts;
struct ContactTexts;

// The status read-outs as fields, where they are shown: the elapsed time, the counters, both
// centres and the contact centres of the latest collision. The status window and the replay
// fill them alike.
struct StatusFields {
  using Triple = std::array<QLineEdit*, 3>;

  // Every field but the contact centres.
  void show(const StatusTexts& t) const;
  void show(const ContactTexts& t) const;

  QLineEdit* txtET = nullptr;
  QLineEdit* txtCTAB = nullptr;
  Triple txtCTA{}, txtCTB{}, txtCOABA{}, txtCOABB{}, txtCOA{}, txtCOB{};
};

} // namespace spherion
