#include "batch_cli.h"

#include "batch_args.h"
#include "batch_report.h"
#include "mvd_check.h"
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

// Keeps what the configuration window would show after the last set-up; formatting waits
// until the run is over, since only the final texts are printed.
class LastShownConfig : public ConfigObserver {
public:
  void showConfig(const ConfigValues& values) override { last = values; }
  ConfigValues last;
};

class BatchHooks : public StepHooks {
public:
  BatchHooks(ConfigObserver& config, TrajectoryWriter* trajectory)
      : config_(config), trajectory_(trajectory)
  {
  }
  ConfigObserver* configObserver() override { return &config_; }
  void afterWalls(SimState& s) override { record(s); }
  void afterImpact(SimState& s, const ContactResult&) override { record(s); }

private:
  void record(const SimState& s)
  {
    if (trajectory_)
      trajectory_->writeRow(s.stepCount, s.posA, s.posB);
  }
  ConfigObserver& config_;
  TrajectoryWriter* trajectory_;
};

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
  SimState s(ModelTables::None); // the batch run never draws the model
  applyStartupConstants(s);
  if (request.posA)
    placeAt(s.posA, *request.posA);
  if (request.posB)
    placeAt(s.posB, *request.posB);

  if (auto message = MVD_check(s, request.texts))
    return failure(kExitRejected, std::move(*message));

  std::unique_ptr<TrajectoryWriter> trajectory;
  if (request.trajectoryPath) {
    trajectory = std::make_unique<TrajectoryWriter>(*request.trajectoryPath);
    if (!trajectory->isOpen())
      return failure(kExitCantCreate,
                     failureMessage("create " + *request.trajectoryPath, trajectory->error()));
  }

  LastShownConfig shown;
  beginBatchRun(s, &shown);
  BatchHooks hooks(shown, trajectory.get());
  const BatchOutcome outcome = runBatch(s, hooks);

  if (trajectory && !trajectory->finish())
    return failure(kExitIoError,
                   failureMessage("write " + *request.trajectoryPath, trajectory->error()));

  return RunOutcome{kExitDone, reportJson(s, outcome, shown.last).dump(), {}};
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
