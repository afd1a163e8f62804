#include "sweep.h"

#include "batch_cli.h"
#include "core_text.h"
#include "direct_output.h"
#include "scenario_request.h"
#include "system_files.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <ostream>
#include <thread>

namespace spherion::batch {

namespace {

using Json = nlohmann::json;

// Lines between reading and writing, per worker: enough to keep every worker busy while a
// long run holds up the output, few enough to keep memory small.
constexpr std::size_t kWindowPerJob = 64;

std::string dumpJson(const Json& value)
{
  // An error message may quote input bytes that are not UTF-8; they are shown replaced.
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

LineResult errorLine(const Json& id, int status, const std::string& message)
{
  nlohmann::ordered_json line;
  line["id"] = id;
  line["error"]["status"] = status;
  line["error"]["message"] = message;
  return LineResult{line.dump(-1, ' ', false, Json::error_handler_t::replace), true};
}

bool blank(const std::string& text)
{
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return c == ' ' || c == '\t' || c == '\r'; });
}

// `what` in the language in place, then the system's reason.
std::string failure(const std::string& what, int error)
{
  std::string message = "spherion-batch: " + what;
  if (error != 0)
    message += std::string(": ") + std::strerror(error);
  return message;
}

} // namespace

std::size_t sweepWorkBound(std::size_t lineBytes)
{
  // The parsed line, the parser's own copy of a text, the id taken out of it, and the result
  // being put together: each at most as long as the line, or three times as long where bytes
  // that are not UTF-8 come back as U+FFFD. The run itself and its object need a few KiB.
  return 8 * lineBytes + 16384;
}

LineResult sweepLine(const InputLine& line, const scenario::Scenario& base,
                     const ParsedArguments& args)
{
  Json id = line.number;
  if (line.tooLong)
    return errorLine(id, kExitDataError,
                     fillIn(SPHERION_TR("Sweep", "longer than %1 bytes, not a scenario"),
                            {std::to_string(kMaxSweepLineBytes)}));
  std::string complaint;
  const auto value = scenario::readJson(line.text, complaint);
  if (!value)
    return errorLine(id, kExitDataError, complaint);
  if (value->is_object()) {
    const auto given = value->find("id");
    if (given != value->end())
      id = *given;
  }
  const RunOutcome run = runScenarioValue(*value, base, args);
  if (run.status != kExitDone)
    return errorLine(id, run.status, run.message);
  // The single run's object, byte for byte, after the id.
  return LineResult{"{\"id\":" + dumpJson(id) + "," + run.result.dump().substr(1), false};
}

int runSweep(const ParsedArguments& args, std::ostream& out, std::ostream& err)
{
  const BaseScenario base = loadBaseScenario(args.options);
  if (base.status != kExitDone) {
    err << "spherion-batch: " << base.message << '\n';
    return base.status;
  }
  const std::string& path = *args.options.sweepPath;
  const bool fromStdin = path == "-";
  const int fd = fromStdin ? STDIN_FILENO : filewrite::openForReading(path, false);
  if (fd < 0) {
    err << failure(fillIn(SPHERION_TR("Sweep", "cannot open %1"), {path}), errno) << '\n';
    return kExitNoInput;
  }

  const unsigned jobs =
      args.options.jobs > 0 ? args.options.jobs : std::max(1u, std::thread::hardware_concurrency());
  const Shard shard = args.options.shard;
  LineReader reader(fd, kMaxSweepLineBytes);
  // The tool's own standard output is written around the C library's buffer, which would
  // cut lines at its size: an interrupted sweep leaves whole lines only.
  DirectOutput direct(STDOUT_FILENO);
  std::ostream directOut(&direct);
  const bool toStdout = &out == &std::cout;
  if (toStdout)
    out.flush();
  OrderedPool pool(
      jobs, kWindowPerJob * jobs, kSweepBytesInFlight, sweepWorkBound,
      [&](const InputLine& line) { return sweepLine(line, base.scenario, args); },
      toStdout ? directOut : out);
  InputLine line;
  while (reader.next(line)) {
    if (!shard.takes(line.number) || (!line.tooLong && blank(line.text)))
      continue;
    if (!pool.submit(std::move(line)))
      break;
    line = InputLine{};
  }
  const OrderedPool::Summary summary = pool.finish();
  if (!fromStdin)
    ::close(fd);

  if (summary.outputFailed) {
    err << failure(SPHERION_TR("Sweep", "cannot write the results"), summary.outputError) << '\n';
    return kExitIoError;
  }
  if (reader.error() != 0) {
    err << failure(fillIn(SPHERION_TR("Sweep", "cannot read %1"),
                          {fromStdin ? SPHERION_TR("Sweep", "standard input") : path}),
                   reader.error())
        << '\n';
    return kExitNoInput;
  }
  return summary.failed > 0 ? kExitSomeFailed : kExitDone;
}

} // namespace spherion::batch
