#pragma once

#include "batch_run.h"
#include "config_texts.h"

#include <nlohmann/json.hpp>

namespace spherion {
struct SimState;
}

namespace spherion::batch {

// The result of a finished batch run as the tool prints it: the state, the status window's
// texts and the configuration window's texts. Keys keep the order they are added in.
nlohmann::ordered_json reportJson(const SimState& s, const BatchOutcome& outcome,
                                  const ConfigValues& shownConfig);

} // namespace spherion::batch
