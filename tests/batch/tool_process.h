#pragma once

#include <string>
#include <vector>

namespace spherion::test {

struct ToolRun {
  int exitCode = -1; // -1 when the process did not exit normally
  std::string out, err;
};

// Runs the built spherion-batch with these arguments (no shell involved) and collects its
// exit status, standard output and standard error.
ToolRun runTool(const std::vector<std::string>& args);

// A fresh empty directory for one test's files.
std::string freshDirectory();

std::string readFile(const std::string& path);

} // namespace spherion::test
