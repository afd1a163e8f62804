/*
 * Registers the scenario and sweep options on a CLI11 app, then turns their raw texts into checked
 * ScenarioOptions once parsing is done. addScenarioOptions must run before parsing and
 * finishScenarioOptions after it. Each usage error comes back as its message, with the first
 * broken rule winning. The counts of the field options decide which of a run's values the command
 * line gives itself.
 */
#include "scenario_options.h"

#include "core_text.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <string_view>

namespace spherion::batch {

namespace {

std::optional<long long> wholeNumber(std::string_view text)
{
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Rejects the empty text and any trailing characters: "3x" stops at 'x', so end falls short of
  // the text's end.
  if (error != std::errc() || end != text.data() + text.size() || text.empty())
    return std::nullopt;
  return value;
}

} // namespace

std::optional<Shard> readShard(const std::string& text)
{
  // Only the first slash splits: "2/3/4" gives a count text of "3/4", which wholeNumber refuses.
  const std::size_t slash = text.find('/');
  if (slash == std::string::npos)
    return std::nullopt;
  const auto index = wholeNumber(std::string_view(text).substr(0, slash));
  const auto count = wholeNumber(std::string_view(text).substr(slash + 1));
  // Example: "2/3" gives index 2 and count 3 and is accepted. "0/3" and "4/3" fail the range, and
  // "-1/3" parses but fails index >= 1.
  if (!index || !count || *count < 1 || *index < 1 || *index > *count)
    return std::nullopt;
  return Shard{*index, *count};
}

void addScenarioOptions(CLI::App& app, ScenarioOptionTexts& texts)
{
  app.add_option(
         "--scenario", texts.scenario,
         SPHERION_TR("BatchHelp",
                     "take the run's values from this JSON file (- for stdin); options above win"))
      ->type_name("FILE");
  auto* sweep =
      app.add_option(
             "--sweep", texts.sweep,
             SPHERION_TR("BatchHelp",
                         "run each line of this JSON Lines file (- for stdin) as a scenario"))
          ->type_name("FILE");
  // The range and needs(sweep) mean a parsed --jobs is never 0, so 0 in the texts only means the
  // option was absent.
  app.add_option("--jobs", texts.jobs,
                 SPHERION_TR("BatchHelp", "worker threads of a sweep (default: one per core)"))
      ->type_name("N")
      ->check(CLI::Range(1u, 4096u).description(SPHERION_TR("BatchHelp", "1 to 4096")))
      ->needs(sweep);
  app.add_option(
         "--shard", texts.shard,
         SPHERION_TR("BatchHelp", "run sweep lines I, I+N, I+2N, ... only (counted from 1)"))
      ->type_name("I/N")
      ->needs(sweep);
}

std::optional<std::string> finishScenarioOptions(const CLI::App& app,
                                                 const ScenarioOptionTexts& texts,
                                                 ScenarioOptions& options)
{
  // Checked before --sweep because the stdin clash below reads scenarioPath, which is set here.
  if (app.count("--scenario") > 0) {
    // count > 0 with an empty text means an explicit empty argument was given.
    if (texts.scenario.empty())
      return "--scenario needs a file name";
    options.scenarioPath = texts.scenario;
  }
  if (app.count("--sweep") > 0) {
    if (texts.sweep.empty())
      return "--sweep needs a file name";
    if (app.count("--trajectory") > 0)
      return "--trajectory cannot go with --sweep: a sweep writes no trajectories";
    if (app.count("--events") > 0)
      return "--events cannot go with --sweep: a sweep writes no event logs";
    if (texts.sweep == "-" && options.scenarioPath == "-")
      return "--sweep and --scenario cannot both read standard input";
    options.sweepPath = texts.sweep;
  }
  // Copied even without --sweep; 0 stays the one-per-core default.
  options.jobs = texts.jobs;
  if (app.count("--shard") > 0) {
    const auto shard = readShard(texts.shard);
    if (!shard)
      return "--shard needs I/N, whole numbers with 1 <= I <= N";
    options.shard = *shard;
  }
  GivenOnCommandLine& given = options.given;
  // Each flag records whether that field's option appeared at all, whatever its value. requestFor
  // then takes the command line's text over the scenario's.
  given.massA = app.count("--mass-a") > 0;
  given.massB = app.count("--mass-b") > 0;
  given.speedA = app.count("--speed-a") > 0;
  given.speedB = app.count("--speed-b") > 0;
  given.dirA = app.count("--dir-a") > 0;
  given.dirB = app.count("--dir-b") > 0;
  given.posA = app.count("--pos-a") > 0;
  given.posB = app.count("--pos-b") > 0;
  given.restitution = app.count("--restitution") > 0;
  given.wallRestitution = app.count("--wall-restitution") > 0;
  return std::nullopt;
}

} // namespace spherion::batch
