#pragma once

// The options that take a value, read from spherion-batch's own help, which its option
// definitions make: a table in a test or a fuzzer checked against it cannot miss an option
// added later.
#include "batch_cli.h"

#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace spherion::test {

struct ToolOption {
  std::string name;        // "--events"
  std::string type;        // what the help names the value: "FILE", "TEXT", "X,Y,Z", ...
  std::string description; // the rest of the help line
};

inline std::vector<ToolOption> optionsTakingAValue()
{
  const char* const argv[] = {"spherion-batch", "--help"};
  std::ostringstream out, err;
  batch::runBatchTool(2, argv, out, err);
  // "  --name TYPE[=default][ Needs: ...]   description": a flag has no TYPE after one space.
  static const std::regex line(R"(^  (--[a-z0-9-]+) ([^ =:]+)\S*(.*)$)");
  std::vector<ToolOption> options;
  std::istringstream help(out.str());
  for (std::string text; std::getline(help, text);) {
    std::smatch match;
    if (std::regex_match(text, match, line))
      options.push_back({match[1], match[2], match[3]});
  }
  return options;
}

} // namespace spherion::test
