#pragma once

#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace spherion::batch {

// Which of a run's values the command line gives itself; they win over a scenario's.
struct GivenOnCommandLine {
  bool massA = false, massB = false, speedA = false, speedB = false;
  bool dirA = false, dirB = false, posA = false, posB = false;
  bool restitution = false, wallRestitution = false;
};

// Every N-th line from the I-th on, both counted from 1: shard 2/3 takes lines 2, 5, 8, ...
struct Shard {
  long long index = 1, count = 1;
  bool takes(long long lineNumber) const { return (lineNumber - 1) % count == index - 1; }
};

// Where the run's values come from besides the field options, and how a sweep is run.
struct ScenarioOptions {
  std::optional<std::string> scenarioPath; // "-": standard input
  std::optional<std::string> sweepPath;    // "-": standard input
  unsigned jobs = 0;                       // 0: one per core
  Shard shard;
  GivenOnCommandLine given;
};

// The text of the options before they are checked; CLI11 writes into it.
struct ScenarioOptionTexts {
  std::string scenario, sweep, shard;
  unsigned jobs = 0;
};

void addScenarioOptions(CLI::App& app, ScenarioOptionTexts& texts);

// After parsing: fills options from what was given, or says what is wrong with the usage.
std::optional<std::string> finishScenarioOptions(const CLI::App& app,
                                                 const ScenarioOptionTexts& texts,
                                                 ScenarioOptions& options);

// "I/N" with 1 <= I <= N.
std::optional<Shard> readShard(const std::string& text);

} // namespace spherion::batch
