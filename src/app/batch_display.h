#pragma once

#include "config_texts.h"
#include "time_step.h"

namespace spherion {

class StatusWindow;

// What a batch run shows after each step: the parameters after rebounds, the status after
// every step, the contact centres at the collision that ends it. Nothing is drawn.
class BatchDisplay final : public StepHooks {
public:
  BatchDisplay(ConfigObserver& config, StatusWindow& status);

  ConfigObserver* configObserver() override { return &config_; }
  void afterWalls(SimState& s) override;
  void afterImpact(SimState& s, const ContactResult& contact) override;

  // Nothing is left to show once the run is over.
  void finish(const SimState&) {}

private:
  ConfigObserver& config_;
  StatusWindow& status_;
};

} // namespace spherion
