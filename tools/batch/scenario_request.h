#pragma once

#include "batch_args.h"
#include "scenario.h"

#include <string>

namespace spherion::batch {

// The run a scenario defines, with every value the command line gives itself on top, and the
// command line's trajectory and events files. The collision-situation box plays no part in a
// batch run.
BatchRequest requestFor(const scenario::Scenario& scenario, const ParsedArguments& args);

// What a run starts from: the window's defaults, or the --scenario file over them.
struct BaseScenario {
  scenario::Scenario scenario;
  int status = 0;      // an exit status when the file could not be had
  std::string message; // and what was wrong, as printed on stderr
};
BaseScenario loadBaseScenario(const ScenarioOptions& options);

// The single run's request: the scenario file with the command line over it, or the command
// line alone. status and message as above.
struct PreparedRequest {
  BatchRequest request;
  int status = 0;
  std::string message;
};
PreparedRequest prepareRequest(const ParsedArguments& args);

} // namespace spherion::batch
