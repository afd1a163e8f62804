#pragma once

#include "batch_args.h"
#include "line_reader.h"
#include "ordered_pool.h"
#include "scenario.h"

#include <iosfwd>

namespace spherion::batch {

// A sweep line longer than this is reported as an error; no scenario comes near it.
inline constexpr std::size_t kMaxSweepLineBytes = 1 << 16;

// How much memory the lines between input and output may take, their work and results
// included, whatever the number of workers: over a hundred of the longest lines at once, tens
// of thousands of typical ones.
inline constexpr std::size_t kSweepBytesInFlight = std::size_t{64} << 20;

// One line of a sweep: the scenario it holds over base, with the command line's values on
// top, run as a single run. The result is the single run's object with "id" first: the line's
// own "id", or else its number. A line that does not run gives
// {"id": ..., "error": {"status": S, "message": M}}, S being the exit status a single run
// would give for it.
LineResult sweepLine(const InputLine& line, const scenario::Scenario& base,
                     const ParsedArguments& args);

// The most bytes sweepLine holds at once for a line of this length, its result included.
std::size_t sweepWorkBound(std::size_t lineBytes);

// --sweep: every line of the file (or of standard input) that the shard takes, one result
// line each, in input order, each written whole. Blank lines are skipped. Returns the exit
// status.
int runSweep(const ParsedArguments& args, std::ostream& out, std::ostream& err);

} // namespace spherion::batch
