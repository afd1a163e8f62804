#include "batch_cli.h"

#include "batch_args.h"
#include "batch_report.h"
#include "mvd_check.h"
#include "run_start.h"
#include "sim_state.h"
#include "trajectory_csv.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <ostream>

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

} // namespace

int runBatchTool(int argc, const char* const* argv, std::ostream& out, std::ostream& err)
{
  const ParsedArguments args = parseArguments(argc, argv);
  if (args.kind == ParsedArguments::Kind::Help) {
    out << args.text;
    return kExitDone;
  }
  if (args.kind == ParsedArguments::Kind::Usage) {
    err << args.text;
    return kExitUsage;
  }
  const BatchRequest& request = args.request;

  SimState s(ModelTables::None); // the batch run never draws the model
  applyStartupConstants(s);
  if (request.posA)
    placeAt(s.posA, *request.posA);
  if (request.posB)
    placeAt(s.posB, *request.posB);

  if (const auto message = MVD_check(s, request.texts)) {
    err << *message << '\n';
    return kExitRejected;
  }

  std::unique_ptr<TrajectoryWriter> trajectory;
  if (request.trajectoryPath) {
    errno = 0;
    trajectory = std::make_unique<TrajectoryWriter>(*request.trajectoryPath);
    if (!trajectory->isOpen()) {
      err << "spherion-batch: cannot create " << *request.trajectoryPath;
      if (errno != 0)
        err << ": " << std::strerror(errno);
      err << '\n';
      return kExitCantCreate;
    }
  }

  LastShownConfig shown;
  beginBatchRun(s, &shown);
  BatchHooks hooks(shown, trajectory.get());
  const BatchOutcome outcome = runBatch(s, hooks);

  if (trajectory && !trajectory->finish()) {
    err << "spherion-batch: cannot write " << *request.trajectoryPath << '\n';
    return kExitIoError;
  }

  out << reportJson(s, outcome, shown.last).dump() << '\n';
  out.flush();
  if (!out) {
    err << "spherion-batch: cannot write the result\n";
    return kExitIoError;
  }
  return kExitDone;
}

} // namespace spherion::batch
