#include "batch_cli.h"

#include "batch_args.h"
#include "batch_report.h"
#include "batch_run.h"
#include "config_texts.h"
#include "parameter_check.h"
#include "run_start.h"
#include "scenario_request.h"
#include "sim_state.h"
#include "sweep.h"
#include "trajectory_csv.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

namespace spherion::batch {

namespace {

// Writes the centres after every step.
class TrajectoryHooks final : public StepHooks {
public:
  explicit TrajectoryHooks(TrajectoryWriter& trajectory) : trajectory_(trajectory) {}
  void afterWalls(SimState& s) override { record(s); }
  void afterImpact(SimState& s, const ContactResult&) override { record(s); }

private:
  void record(const SimState& s) { trajectory_.writeRow(s.stepCount, s.posA, s.posB); }
  TrajectoryWriter& trajectory_;
};

BatchOutcome runWithTrajectory(SimState& s, TrajectoryWriter* trajectory)
{
  if (!trajectory) {
    StepHooks nothingShown;
    return runBatch(s, nothingShown);
  }
  TrajectoryHooks hooks(*trajectory);
  return runBatch(s, hooks);
}

void placeAt(MagVector& pos, const Point3& p)
{
  for (int k = 1; k <= 3; ++k)
    pos[k] = p[k - 1];
}

std::string failureMessage(const std::string& what, int error)
{
  std::string message = "spherion-batch: cannot " + what;
  if (error != 0)
    message += std::string(": ") + std::strerror(error);
  return message;
}

RunOutcome failure(int status, std::string message)
{
  return RunOutcome{status, {}, std::move(message)};
}

// Standard output is written like any file: a failure is the tool's failure, with its reason.
int writeOutput(std::ostream& out, std::ostream& err, const std::string& text, const char* what)
{
  errno = 0;
  out << text;
  out.flush();
  if (out)
    return kExitDone;
  err << failureMessage(std::string("write ") + what, errno) << '\n';
  return kExitIoError;
}

} // namespace

RunOutcome runOneCase(const BatchRequest& request)
{
  SimState s;
  applyStartupConstants(s);
  if (request.posA)
    placeAt(s.posA, *request.posA);
  if (request.posB)
    placeAt(s.posB, *request.posB);

  if (auto message = checkParameters(s, request.texts))
    return failure(kExitRejected, std::move(*message));

  std::unique_ptr<TrajectoryWriter> trajectory;
  if (request.trajectoryPath) {
    trajectory = std::make_unique<TrajectoryWriter>(*request.trajectoryPath);
    if (!trajectory->isOpen())
      return failure(kExitCantCreate,
                     failureMessage("create " + *request.trajectoryPath, trajectory->error()));
  }

  beginBatchRun(s, nullptr);
  const BatchOutcome outcome = runWithTrajectory(s, trajectory.get());

  if (trajectory && !trajectory->finish())
    return failure(kExitIoError,
                   failureMessage("write " + *request.trajectoryPath, trajectory->error()));

  // Only the last set-up's parameters are printed, and nothing they show changes after a
  // set-up: they are read from the final state rather than formatted at every rebound.
  return RunOutcome{kExitDone, reportJson(s, outcome, configValuesWithAngles(s)).dump(), {}};
}

int runBatchTool(int argc, const char* const* argv, std::ostream& out, std::ostream& err)
{
  const ParsedArguments args = parseArguments(argc, argv);
  if (args.kind == ParsedArguments::Kind::Help)
    return writeOutput(out, err, args.text, "the help");
  if (args.kind == ParsedArguments::Kind::Usage) {
    err << args.text;
    return kExitUsage;
  }

  if (args.options.sweepPath)
    return runSweep(args, out, err);
  const PreparedRequest prepared = prepareRequest(args);
  if (prepared.status != kExitDone) {
    err << prepared.message << '\n';
    return prepared.status;
  }
  const RunOutcome run = runOneCase(prepared.request);
  if (run.status != kExitDone) {
    err << run.message << '\n';
    return run.status;
  }
  return writeOutput(out, err, run.json + '\n', "the result");
}

} // namespace spherion::batch
