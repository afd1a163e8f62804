#include "batch_cli.h"

#include "batch_args.h"
#include "batch_help.h"
#include "batch_report.h"
#include "batch_run.h"
#include "config_texts.h"
#include "core_text.h"
#include "event_log.h"
#include "file_set.h"
#include "parameter_check.h"
#include "run_csv.h"
#include "run_start.h"
#include "scenario_request.h"
#include "sim_state.h"
#include "step_end_hooks.h"
#include "sweep.h"
#include "trajectory_csv.h"

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace spherion::batch {

namespace {

// Writes the centres after every step.
class TrajectoryHooks final : public StepHooks {
public:
  explicit TrajectoryHooks(TrajectoryWriter& trajectory) : trajectory_(trajectory) {}
  void afterWalls(const SimState& s) override { record(s); }
  void afterImpact(const SimState& s, const ContactResult&) override { record(s); }

private:
  void record(const SimState& s)
  {
    trajectory_.writeRow(s.stepCount, s.a().position, s.b().position);
  }
  TrajectoryWriter& trajectory_;
};

struct HistoryTaker {
  RunHistory& history;
  void operator()(const SimState& s) const { history.record(s); }
};

// The run with the trajectory written, the log fed and the history kept as far as they are
// asked for.
BatchOutcome runWithOutputs(SimState& s, TrajectoryWriter* trajectory, EventLog* log,
                            RunHistory* history)
{
  StepHooks nothingShown;
  std::optional<TrajectoryHooks> rows;
  StepHooks* hooks = trajectory ? &rows.emplace(*trajectory) : &nothingShown;
  std::optional<StepEndHooks<HistoryTaker>> recorded;
  if (history)
    hooks = &recorded.emplace(*hooks, HistoryTaker{*history});
  if (!log)
    return runBatch(s, *hooks);
  LoggedHooks logged(*log, *hooks);
  return runBatch(s, logged);
}

std::string failureMessage(const std::string& what, int error)
{
  std::string message = "spherion-batch: cannot " + what;
  if (error != 0)
    message += ": " + filewrite::errorText(error);
  return message;
}

// The file that failed, and any written before it: those are whole, and the older files
// they replaced are gone.
std::string writeFailure(const filewrite::SetOutcome& outcome)
{
  std::string message = failureMessage("write " + outcome.failed, outcome.error);
  for (const std::string& written : outcome.written)
    message += "\nspherion-batch: " + written + " was written";
  return message;
}

// The locale the messages follow, as the C library reads it for messages.
CoreLanguage localeLanguage()
{
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(name); value && *value)
      return coreLanguageOfLocale(value);
  return CoreLanguage::English;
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

std::optional<RunOutcome> enterRequest(SimState& s, const BatchRequest& request)
{
  applyStartupConstants(s);
  placeAt(s, request);
  s.restitution = request.restitution;
  if (auto message = checkParameters(s, request.texts))
    return failure(kExitRejected, coreText("InputCheck", message->c_str()));
  return std::nullopt;
}

RunOutcome runOneCase(const BatchRequest& request, ReportVisitor* report, RunRecords* records)
{
  SimState s;
  if (auto refused = enterRequest(s, request))
    return *refused;

  std::unique_ptr<TrajectoryWriter> trajectory;
  if (request.trajectoryPath) {
    trajectory = std::make_unique<TrajectoryWriter>(*request.trajectoryPath);
    if (!trajectory->isOpen())
      return failure(kExitCantCreate,
                     failureMessage("create " + *request.trajectoryPath, trajectory->error()));
  }

  std::unique_ptr<filewrite::WholeFile> events;
  std::optional<EventLog> ownLog;
  EventLog* log = records ? &records->log : nullptr;
  if (request.eventsPath) {
    events = std::make_unique<filewrite::WholeFile>(*request.eventsPath,
                                                    filewrite::SpecialFiles::WriteDirectly);
    if (!events->isOpen())
      return failure(kExitCantCreate,
                     failureMessage("create " + *request.eventsPath, events->error()));
    if (!log)
      log = &ownLog.emplace();
  }
  if (log)
    log->restart(s.restitution);

  beginBatchRun(s, nullptr);
  RunHistory* history = records ? &records->history : nullptr;
  if (history) {
    // The graphs begin at the starting state, as the program's do.
    history->restart();
    history->record(s);
  }
  const BatchOutcome outcome = runWithOutputs(s, trajectory.get(), log, history);

  std::vector<filewrite::WholeFile*> files;
  if (trajectory)
    files.push_back(&trajectory->file());
  if (events) {
    events->write(eventCsv(*log));
    files.push_back(events.get());
  }
  const filewrite::SetOutcome written = filewrite::commitAll(files);
  if (!written.ok())
    return failure(kExitIoError, writeFailure(written));

  // Only the last set-up's parameters are printed, and nothing they show changes after a
  // set-up: they are read from the final state rather than formatted at every rebound.
  if (report) {
    visitReport(s, outcome, configValuesWithAngles(s), *report);
    return {};
  }
  return RunOutcome{kExitDone, reportJson(s, outcome, configValuesWithAngles(s)), {}};
}

int runBatchTool(int argc, const char* const* argv, std::ostream& out, std::ostream& err)
{
  // The help is written while the options are parsed: its language is read first.
  useCoreLanguage(languageAsked(argc, argv).value_or(localeLanguage()));
  const ParsedArguments args = parseArguments(argc, argv);
  useCoreLanguage(args.language.value_or(localeLanguage()));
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
    err << "spherion-batch: " << prepared.message << '\n';
    return prepared.status;
  }
  const RunOutcome run = runOneCase(prepared.request);
  if (run.status != kExitDone) {
    err << run.message << '\n';
    return run.status;
  }
  return writeOutput(out, err, run.result.dump() + '\n', "the result");
}

} // namespace spherion::batch
