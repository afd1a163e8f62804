#pragma once

#include "event_log.h"
#include "run_history.h"

#include <nlohmann/json.hpp>

#include <iosfwd>
#include <optional>
#include <string>

namespace spherion {
struct SimState;
}

namespace spherion::batch {

// Exit statuses, after the BSD sysexits where one fits.
inline constexpr int kExitDone = 0;
inline constexpr int kExitSomeFailed = 1;  // a sweep had lines that did not run
inline constexpr int kExitRejected = 2;    // the input check refused a field
inline constexpr int kExitUsage = 64;      // EX_USAGE
inline constexpr int kExitDataError = 65;  // EX_DATAERR: not a valid scenario
inline constexpr int kExitNoInput = 66;    // EX_NOINPUT: a scenario or sweep file unreadable
inline constexpr int kExitCantCreate = 73; // EX_CANTCREAT: the trajectory or events file
inline constexpr int kExitIoError = 74;    // EX_IOERR: a write failed

struct BatchRequest;
class ReportVisitor;

// What a run leaves for its graphs: every step's sample from the first state on, as the
// program's records keep them, and its events.
struct RunRecords {
  EventLog log;
  RunHistory history;
};

// One batch run as the tool makes it: its exit status, and the result the tool prints as one
// line of JSON when it ran, or what stops it as the tool prints it on stderr.
struct RunOutcome {
  int status = kExitDone;
  nlohmann::ordered_json result;
  std::string message;
};

// The start of a request's run: the spheres placed and the fields read into the state by the
// input check; the tool's refusal when the check fails.
std::optional<RunOutcome> enterRequest(SimState& s, const BatchRequest& request);

// Safe to call from several threads at once for runs that write no files. Given a visitor,
// a finished run's result goes to it and the outcome's result stays empty; given records,
// they are filled anew.
RunOutcome runOneCase(const BatchRequest& request, ReportVisitor* report = nullptr,
                      RunRecords* records = nullptr);

// The whole tool: parses the arguments, runs the batch run as the simulation button does
// and prints the result. Returns the exit status.
int runBatchTool(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

} // namespace spherion::batch
