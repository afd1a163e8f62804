#pragma once

#include "batch_run.h"
#include "config_texts.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace spherion {
struct SimState;
}

namespace spherion::batch {

// One value of a run's result: null, a number, a whole number, a text, or a row of one kind.
using ReportValue =
    std::variant<std::nullptr_t, double, std::int64_t, std::string_view, std::span<const double>,
                 std::span<const std::int64_t>, std::span<const std::string>>;

// Takes a run's result value by value, in the order the tool prints it, without the JSON
// the tool builds: what a reader that keeps the values elsewhere (the Python sweep's columns)
// is given. A value's texts and rows last only for its call.
class ReportVisitor {
public:
  virtual ~ReportVisitor() = default;
  virtual void enter(std::string_view key) = 0; // the values up to leave() are under key
  virtual void leave() = 0;
  virtual void value(std::string_view key, const ReportValue& value) = 0;
};

// The result of a finished batch run as the tool prints it: the state, the status window's
// texts and the configuration window's texts.
void visitReport(const SimState& s, const BatchOutcome& outcome, const ConfigValues& shownConfig,
                 ReportVisitor& visitor);

// The same as JSON. Keys keep the order they are added in.
nlohmann::ordered_json reportJson(const SimState& s, const BatchOutcome& outcome,
                                  const ConfigValues& shownConfig);

} // namespace spherion::batch
