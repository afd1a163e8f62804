#pragma once

#include "config_texts.h"
#include "time_step.h"

#include <optional>

namespace spherion {

class StatusWindow;

// What a batch run shows. The run never returns to the event loop before it ends, so no
// text written in between would ever be painted, yet every write costs, and with a screen
// reader on each one also sends an accessibility event. The display keeps what the run
// would have shown last and writes every field once, when the run is over.
class BatchDisplay final : public StepHooks, private SetUpObserver {
public:
  BatchDisplay(ConfigObserver& config, StatusWindow& status);

  SetUpObserver* setUpObserver() override { return this; }
  void afterImpact(const SimState& s, const ContactResult& contact) override;

  // The configuration fields, the status and the contact centres as the run left them.
  void finish(const SimState& s);

private:
  // Nothing a set-up shows changes until the next one, so the last one's texts are read from
  // the state the run ends in.
  void motionSetUp(const SimState&) override { setUpSeen_ = true; }

  ConfigObserver& config_;
  StatusWindow& status_;
  bool setUpSeen_ = false;
  std::optional<ContactResult> contact_;
};

} // namespace spherion
