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
  // Never write files from the fuzzer: a trajectory goes to the null device.
  for (std::size_t i = 1; i + 1 < args.size(); ++i)
    if (args[i].rfind("--trajectory", 0) == 0)
      args[i + 1] = "/dev/null";
  for (auto& a : args)
    if (a.rfind("--trajectory=", 0) == 0)
      a = "--trajectory=/dev/null";

  std::vector<const char*> argv;
  for (const auto& a : args)
    argv.push_back(a.c_str());
  std::ostringstream out, err;
  const int status = runBatchTool(static_cast<int>(argv.size()), argv.data(), out, err);

  require(status == kExitDone || status == kExitRejected || status == kExitUsage ||
          status == kExitCantCreate || status == kExitIoError);
  if (status == kExitDone) {
    // A run's JSON, or the help text.
    require(!out.str().empty());
  } else {
    require(out.str().empty() && !err.str().empty());
  }
  if (out.str().find("nan") != std::string::npos || out.str().find("inf") != std::string::npos)
    require(out.str().find("\"end\"") == std::string::npos);
  return 0;
}
