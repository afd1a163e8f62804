#pragma once

#include "scenario.h"

#include <optional>
#include <string>
#include <string_view>

namespace spherion::scenario {

// More than any scenario needs; a larger file is refused rather than read into memory.
inline constexpr std::size_t kMaxScenarioBytes = 1 << 20;

// Reads a scenario file. The message of a problem starts with the file's name.
ReadResult readScenarioFile(const std::string& path, const Scenario& base = {});

// The same from an open file descriptor (standard input, say), named in messages as name.
ReadResult readScenarioFrom(int fd, const std::string& name, const Scenario& base = {});

// A scenario's text already read from somewhere so named: the same checks and messages.
ReadResult scenarioFromText(std::string_view text, const std::string& name,
                            const Scenario& base = {});

// Writes the scenario whole or not at all. Returns nothing, or what went wrong, naming the file.
std::optional<std::string> writeScenarioFile(const std::string& path, const Scenario& scenario);

} // namespace spherion::scenario
