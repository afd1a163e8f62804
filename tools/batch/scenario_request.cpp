/*
 * Builds a run's BatchRequest from a scenario (a file, standard input, or a JSON value over a
 * base) with the command line's own values on top. The spheres' centres are then tested on a fresh
 * SimState. Data flows loadBaseScenario, then baseOf, prepareOver, requestFor, and checkedPlaces.
 * Failures come back as an exit status with a message rather than a request.
 */
#include "scenario_request.h"

#include "batch_cli.h"
#include "scenario_file.h"
#include "sim_state.h"
#include "slot_layout.h"
#include "start_places.h"

#include <unistd.h>

namespace spherion::batch {

namespace {

std::optional<PixelPoint> centreOf(const std::optional<scenario::Centre>& centre)
{
  if (!centre)
    return std::nullopt;
  return xyzOf(*centre);
}

const std::string kStdinName = "(stdin)";

BaseScenario baseOf(const scenario::ReadResult& read)
{
  BaseScenario base;
  if (read.ok()) {
    base.scenario = read.scenario;
  } else {
    // An unreadable file maps to kExitNoInput; any other problem with its content maps to
    // kExitDataError.
    base.status = read.problem == scenario::Problem::Unreadable ? kExitNoInput : kExitDataError;
    base.message = read.message;
  }
  return base;
}

// Refuses centres that no run can start from, naming where they may come from.
PreparedRequest checkedPlaces(PreparedRequest prepared, const std::string& source)
{
  // source is empty when the scenario gave no centre at fault, so the message is then the problem
  // alone.
  if (auto problem = startPlaceProblem(prepared.request))
    return PreparedRequest{{}, kExitRejected, source + *problem};
  return prepared;
}

// The scenario with the command line over it.
PreparedRequest prepareOver(const BaseScenario& base, const ParsedArguments& args)
{
  if (base.status != kExitDone)
    return PreparedRequest{{}, base.status, base.message};
  const GivenOnCommandLine& given = args.options.given;
  // Callers set scenarioPath before this: prepareRequest checks it, and prepareScenarioText sets
  // "-".
  const std::string& path = *args.options.scenarioPath;
  std::string source; // where a centre at fault may come from, besides the options
  // The file is named only if it supplied a centre the command line did not override. With posA
  // from the scenario but --pos-a given and no posB, there is no prefix.
  if ((base.scenario.posA && !given.posA) || (base.scenario.posB && !given.posB))
    source = (path == "-" ? kStdinName : path) + ": ";
  return checkedPlaces({requestFor(base.scenario, args), kExitDone, {}}, source);
}

} // namespace

void placeAt(SimState& s, const BatchRequest& request)
{
  if (request.posA)
    s.a().position = *request.posA;
  if (request.posB)
    s.b().position = *request.posB;
}

BatchRequest requestFor(const scenario::Scenario& scenario, const ParsedArguments& args)
{
  const GivenOnCommandLine& given = args.options.given;
  const BatchRequest& line = args.request;
  BatchRequest request;
  // Each text from the command line where it was given there, else from the scenario.
  const ParameterTexts file = scenario::parameterTextsOf(scenario);
  ParameterTexts& texts = request.texts;
  texts.massA = given.massA ? line.texts.massA : file.massA;
  texts.massB = given.massB ? line.texts.massB : file.massB;
  texts.speedA = given.speedA ? line.texts.speedA : file.speedA;
  texts.speedB = given.speedB ? line.texts.speedB : file.speedB;
  texts.dirA = given.dirA ? line.texts.dirA : file.dirA;
  texts.dirB = given.dirB ? line.texts.dirB : file.dirB;
  request.posA = given.posA ? line.posA : centreOf(scenario.posA);
  request.posB = given.posB ? line.posB : centreOf(scenario.posB);
  // Restitution follows the same rule per field; trajectory and events paths below always come
  // from the command line.
  request.restitution.spheres = given.restitution ? line.restitution.spheres : scenario.restitution;
  request.restitution.walls =
      given.wallRestitution ? line.restitution.walls : scenario.wallRestitution;
  request.trajectoryPath = line.trajectoryPath;
  request.eventsPath = line.eventsPath;
  return request;
}

std::optional<std::string> startPlaceProblem(const BatchRequest& request)
{
  // Startup constants first, then the request's centres, so a sphere the request leaves out is
  // checked at its startup position.
  SimState s;
  applyStartupConstants(s);
  placeAt(s, request);
  const auto problem = checkStartPlaces(s);
  if (!problem)
    return std::nullopt;
  return describeStartPlaceProblem(*problem);
}

BaseScenario loadBaseScenario(const ScenarioOptions& options)
{
  // Without --scenario, a default BaseScenario with status 0 and no message.
  if (!options.scenarioPath)
    return {};
  const std::string& path = *options.scenarioPath;
  // "-" reads standard input and reports it as "(stdin)".
  return baseOf(path == "-" ? scenario::readScenarioFrom(STDIN_FILENO, kStdinName)
                            : scenario::readScenarioFile(path));
}

PreparedRequest prepareRequest(const ParsedArguments& args)
{
  // Command line alone: no file to name, so the prefix is empty.
  if (!args.options.scenarioPath)
    return checkedPlaces({args.request, kExitDone, {}}, "");
  return prepareOver(loadBaseScenario(args.options), args);
}

PreparedRequest prepareScenarioText(std::string_view text)
{
  ParsedArguments args;
  // "-" makes prepareOver name "(stdin)" in messages. Every given flag stays false, so all values
  // come from the text.
  args.options.scenarioPath = "-";
  return prepareOver(baseOf(scenario::scenarioFromText(text, kStdinName)), args);
}

RunOutcome runScenarioValue(const nlohmann::json& value, const scenario::Scenario& base,
                            const ParsedArguments& args, ReportVisitor* report)
{
  // The value's fields are read over base, so a sweep line need only hold what differs from the
  // --scenario file.
  const scenario::ReadResult read = scenario::fromJson(value, base);
  if (!read.ok())
    return RunOutcome{kExitDataError, {}, read.message};
  const BatchRequest request = requestFor(read.scenario, args);
  // Rejected without a file prefix, since the centres came from this value or the command line.
  if (auto problem = startPlaceProblem(request))
    return RunOutcome{kExitRejected, {}, std::move(*problem)};
  return runOneCase(request, report);
}

} // namespace spherion::batch
