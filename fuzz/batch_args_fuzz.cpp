// spherion-batch's whole argument handling on arbitrary argument lists: whatever comes in,
// the tool ends with one of its exit statuses, prints JSON only on success and a message
// only otherwise, and an argument list it runs gives each field the text its option was
// given. The bytes are split at NUL into arguments. Every file the tool would read or write
// is the null device, and a run leaves the current folder as it found it.
#include "batch_args.h"
#include "batch_cli.h"
#include "tool_options.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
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

using spherion::test::ToolOption;

// The tool's options that take a value, from its own definitions; those named FILE are files.
const std::vector<ToolOption>& valueOptions()
{
  static const std::vector<ToolOption> options = spherion::test::optionsTakingAValue();
  return options;
}

const ToolOption* valueOption(const std::string& name)
{
  for (const ToolOption& option : valueOptions()) {
    if (option.name == name)
      return &option;
  }
  return nullptr;
}

bool isFile(const ToolOption* option)
{
  return option && option->type == "FILE";
}

// "-" is standard input for a file the tool reads, and refused for one it writes.
bool readsStandardInput(const ToolOption& option)
{
  return option.description.find("- for stdin") != std::string::npos;
}

struct Files {
  bool outputToStandardOutput = false;
};

// Every file option's name becomes the null device, so no input names a file that is read or
// written; "-" stays, as the tool's standard input is the null device too.
Files toTheNullDevice(std::vector<std::string>& args)
{
  Files files;
  const auto redirect = [&](const ToolOption& option, std::string& value) {
    if (value == "-")
      files.outputToStandardOutput = files.outputToStandardOutput || !readsStandardInput(option);
    else if (!value.empty())
      value = "/dev/null";
  };
  for (std::size_t i = 1; i < args.size() && args[i] != "--"; ++i) {
    const std::size_t equals = args[i].find('=');
    if (equals == std::string::npos) {
      if (const ToolOption* option = valueOption(args[i]); isFile(option) && i + 1 < args.size())
        redirect(*option, args[i + 1]);
      continue;
    }
    if (const ToolOption* option = valueOption(args[i].substr(0, equals)); isFile(option)) {
      std::string value = args[i].substr(equals + 1);
      redirect(*option, value);
      args[i] = option->name + "=" + value;
    }
  }
  return files;
}

// Every "--name=value" of an option that takes a value, before the end of options, as
// "--name" and "value"; a value that looks like an option cannot stand apart, and right after
// an option's name the whole argument may be that option's value. An empty value stays: the
// tool itself parts those before its parser sees them.
std::vector<std::string> valuesApart(const std::vector<std::string>& args)
{
  std::vector<std::string> apart{args[0]};
  bool options = true;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    options = options && a != "--";
    const std::size_t equals = a.find('=');
    const std::string value = equals == std::string::npos ? "" : a.substr(equals + 1);
    if (options && equals != std::string::npos && valueOption(a.substr(0, equals)) &&
        !value.empty() && !value.starts_with('-') && !valueOption(args[i - 1])) {
      apart.push_back(a.substr(0, equals));
      apart.push_back(value);
    } else {
      apart.push_back(a);
    }
  }
  return apart;
}

// The text the option `name` was given, read off the arguments before "--": after its equals
// sign (an empty text too), or the next argument. A run takes each option once at most.
std::optional<std::string> givenText(const std::vector<std::string>& args, const std::string& name)
{
  std::optional<std::string> text;
  for (std::size_t i = 1; i < args.size() && args[i] != "--"; ++i) {
    if (args[i] == name && i + 1 < args.size())
      text = args[++i];
    else if (args[i].starts_with(name + "="))
      text = args[i].substr(name.size() + 1);
  }
  return text;
}

// The ten field texts parseArguments made of a list it accepts for a run are the ones given,
// or the fields' defaults.
void checkFieldTexts(const std::vector<std::string>& args)
{
  using namespace spherion::batch;
  std::vector<const char*> argv;
  for (const auto& a : args)
    argv.push_back(a.c_str());
  const ParsedArguments parsed = parseArguments(static_cast<int>(argv.size()), argv.data());
  if (parsed.kind != ParsedArguments::Kind::Run)
    return;
  const spherion::ParameterTexts defaults;
  const spherion::ParameterTexts& got = parsed.request.texts;
  const auto same = [&](const char* name, const std::string& field, const std::string& fallback) {
    require(field == givenText(args, name).value_or(fallback));
  };
  same("--mass-a", got.massA, defaults.massA);
  same("--mass-b", got.massB, defaults.massB);
  same("--speed-a", got.speedA, defaults.speedA);
  same("--speed-b", got.speedB, defaults.speedB);
  const auto sameDirection = [&](const char* name, const spherion::TextTriple& field,
                                 const spherion::TextTriple& fallback) {
    const std::optional<std::string> text = givenText(args, name);
    require(field == (text ? splitTriple(*text).value_or(spherion::TextTriple{}) : fallback));
  };
  sameDirection("--dir-a", got.dirA, defaults.dirA);
  sameDirection("--dir-b", got.dirB, defaults.dirB);
}

std::set<std::string> currentFolder()
{
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator("."))
    names.insert(entry.path().filename().string());
  return names;
}

const std::set<std::string>& folderAtStart()
{
  static const std::set<std::string> names = currentFolder();
  return names;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  // The null device as standard input, which "-" reads.
  const int null = ::open("/dev/null", O_RDONLY);
  require(null >= 0 && ::dup2(null, STDIN_FILENO) == STDIN_FILENO);
  ::close(null);
  folderAtStart();
  require(isFile(valueOption("--trajectory")) && isFile(valueOption("--events")) &&
          isFile(valueOption("--scenario")) && isFile(valueOption("--sweep")));
  return 0;
}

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
  const Files files = toTheNullDevice(args);
  bool sweep = false;
  for (const std::string& a : args)
    sweep = sweep || a.starts_with("--sweep");

  const Outcome outcome = run(args);
  // A file named by the input, which slipped past the null device, shows up here.
  require(currentFolder() == folderAtStart());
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
  // Standard output carries the result, so no run writes a file there.
  if (files.outputToStandardOutput)
    require(outcome.out.find("\"end\"") == std::string::npos);

  checkFieldTexts(args);

  // A value reads the same after an equals sign as on its own.
  const std::vector<std::string> apart = valuesApart(args);
  if (apart != args) {
    const Outcome same = run(apart);
    require(same.status == status && same.out == outcome.out && same.err == outcome.err);
  }
  return 0;
}
