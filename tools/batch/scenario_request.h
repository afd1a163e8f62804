#pragma once

#include "batch_args.h"
#include "batch_cli.h"
#include "scenario.h"

#include <optional>
#include <string>
#include <string_view>

namespace spherion {
struct SimState;
}

namespace spherion::batch {

// The spheres where the request puts them; those it leaves out stay where they stand.
void placeAt(SimState& s, const BatchRequest& request);

// The run a scenario defines, with every value the command line gives itself on top, and the
// command line's trajectory and events files. The collision-situation box plays no part in a
// batch run.
BatchRequest requestFor(const scenario::Scenario& scenario, const ParsedArguments& args);

// Why the request's spheres cannot start where it puts them (outside the box, overlapping),
// in English; nothing when they can.
std::optional<std::string> startPlaceProblem(const BatchRequest& request);

// What a run starts from: the window's defaults, or the --scenario file over them.
struct BaseScenario {
  scenario::Scenario scenario;
  int status = 0;      // an exit status when the file could not be had
  std::string message; // and what was wrong, as printed on stderr after the program's name
};
BaseScenario loadBaseScenario(const ScenarioOptions& options);

// The single run's request: the scenario file with the command line over it, or the command
// line alone. status and message as above; centres that no run can start from are refused
// with kExitRejected, naming the scenario file when it gave one of them.
struct PreparedRequest {
  BatchRequest request;
  int status = 0;
  std::string message;
};
PreparedRequest prepareRequest(const ParsedArguments& args);

// A scenario's JSON value over base, with the command line's values on top, run as a single
// run: what a sweep line and the Python module's run of a scenario share. Not a valid
// scenario: kExitDataError; centres no run can start from: kExitRejected; the message
// without the program's name.
RunOutcome runScenarioValue(const nlohmann::json& value, const scenario::Scenario& base,
                            const ParsedArguments& args);

// What `--scenario -` alone prepares, from the text standard input would hold.
PreparedRequest prepareScenarioText(std::string_view text);

} // namespace spherion::batch
