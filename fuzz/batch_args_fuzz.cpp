// spherion-batch's whole argument handling on arbitrary argument lists: whatever comes in,
// the tool ends with one of its exit statuses, prints JSON only on success and a message
// only otherwise. The bytes are split at NUL into arguments; a trajectory file goes nowhere.
#include "batch_cli.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

void require(bool condition)
{
  if (!condition)
    std::abort();
}

struct Outcome {
  int status;
  std::string out, err;
};

Outcome run(const std::vector<std::string>& args)
{
  std::vector<const char*> argv;
  for (const auto& a : args)
    argv.push_back(a.c_str());
  std::ostringstream out, err;
  const int status =
      spherion::batch::runBatchTool(static_cast<int>(argv.size()), argv.data(), out, err);
  return {status, out.str(), err.str()};
}

// Every "--name=" before the end of options as "--name" and an empty argument.
std::vector<std::string> emptyValuesApart(const std::vector<std::string>& args)
{
  std::vector<std::string> apart{args[0]};
  bool options = true;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    options = options && a != "--";
    if (options && a.size() > 3 && a.rfind("--", 0) == 0 && a.find('=') == a.size() - 1) {
      apart.push_back(a.substr(0, a.size() - 1));
      apart.emplace_back();
    } else {
      apart.push_back(a);
    }
  }
  return apart;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  using namespace spherion::batch;
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> args{"spherion-batch"};
  std::size_t start = 0;
  while (start <= input.size() && args.size() < 24) {
    const auto end = input.find('\0', start);
    args.push_back(input.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos)
      break;
    start = end + 1;
  }
  // Never write files from the fuzzer: a trajectory goes to the null device. "-" stays, since
  // the tool refuses it before anything is written.
  bool dash = false;
  for (std::size_t i = 1; i + 1 < args.size(); ++i) {
    if (args[i].rfind("--trajectory", 0) == 0) {
      dash = dash || (args[i] == "--trajectory" && args[i + 1] == "-");
      if (args[i + 1] != "-")
        args[i + 1] = "/dev/null";
    }
  }
  for (auto& a : args) {
    dash = dash || a == "--trajectory=-";
    if (a.rfind("--trajectory=", 0) == 0 && a != "--trajectory=" && a != "--trajectory=-")
      a = "--trajectory=/dev/null";
  }

  // Scenario and sweep files come from the null device: never the fuzzer's own standard
  // input, nor an endless device. Their contents have a fuzzer of their own.
  bool sweep = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    for (const char* name : {"--scenario", "--sweep"}) {
      const std::string option = name;
      if (args[i] == option && i + 1 < args.size() && !args[i + 1].empty())
        args[i + 1] = "/dev/null";
      if (args[i].rfind(option + "=", 0) == 0 && args[i] != option + "=")
        args[i] = option + "=/dev/null";
      sweep = sweep || (option == "--sweep" && args[i].rfind(option, 0) == 0);
    }
  }

  const Outcome outcome = run(args);
  const int status = outcome.status;
  require(status == kExitDone || status == kExitRejected || status == kExitUsage ||
          status == kExitDataError || status == kExitNoInput || status == kExitCantCreate ||
          status == kExitIoError);
  if (status == kExitDone) {
    // A run's JSON, or the help text; a sweep of no lines prints nothing.
    require(!outcome.out.empty() || sweep);
  } else {
    require(outcome.out.empty() && !outcome.err.empty());
  }
  if (outcome.out.find("nan") != std::string::npos || outcome.out.find("inf") != std::string::npos)
    require(outcome.out.find("\"end\"") == std::string::npos);
  // Standard output carries the result, so no run writes its trajectory there.
  if (dash)
    require(outcome.out.find("\"end\"") == std::string::npos);

  // An empty value reads the same after an equals sign as on its own.
  const std::vector<std::string> apart = emptyValuesApart(args);
  if (apart != args) {
    const Outcome same = run(apart);
    require(same.status == status && same.out == outcome.out && same.err == outcome.err);
  }
  return 0;
}
