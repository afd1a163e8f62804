#pragma once

#include "run_host.h"

namespace spherion {

class ConfigWindow;
class MessageSink;
struct SimState;

// The configuration window as the runs read it: the input check with its message box, the
// fields the set-up writes, the window brought back to the front, "collision situation".
class ConfigInput final : public RunInput {
public:
  ConfigInput(SimState& state, ConfigWindow& window, MessageSink& messages);

  bool checkInput() override;
  ConfigObserver* configDisplay() override;
  void showConfig() override;
  bool collisionSituationWanted() override;

private:
  SimState& state_;
  ConfigWindow& window_;
  MessageSink& messages_;
};

} // namespace spherion
