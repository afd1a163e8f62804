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
  request.restitution.spheres = given.restitution ? line.restitution.spheres : scenario.restitution;
  request.restitution.walls =
      given.wallRestitution ? line.restitution.walls : scenario.wallRestitution;
  request.trajectoryPath = line.trajectoryPath;
  request.eventsPath = line.eventsPath;
  return request;
}

std::optional<std::string> startPlaceProblem(const BatchRequest& request)
{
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
  BaseScenario base;
  if (!options.scenarioPath)
    return base;
  const std::string& path = *options.scenarioPath;
  const scenario::ReadResult read = path == "-"
                                        ? scenario::readScenarioFrom(STDIN_FILENO, "(stdin)")
                                        : scenario::readScenarioFile(path);
  if (read.ok()) {
    base.scenario = read.scenario;
  } else {
    base.status = read.problem == scenario::Problem::Unreadable ? kExitNoInput : kExitDataError;
    base.message = "spherion-batch: " + read.message;
  }
  return base;
}

PreparedRequest prepareRequest(const ParsedArguments& args)
{
  PreparedRequest prepared{args.request, kExitDone, {}};
  std::string source; // where a centre at fault may come from, besides the options
  if (args.options.scenarioPath) {
    BaseScenario base = loadBaseScenario(args.options);
    if (base.status != kExitDone)
      return PreparedRequest{{}, base.status, std::move(base.message)};
    prepared.request = requestFor(base.scenario, args);
    const GivenOnCommandLine& given = args.options.given;
    if ((base.scenario.posA && !given.posA) || (base.scenario.posB && !given.posB))
      source = (*args.options.scenarioPath == "-" ? "(stdin)" : *args.options.scenarioPath) + ": ";
  }
  if (auto problem = startPlaceProblem(prepared.request))
    return PreparedRequest{{}, kExitRejected, "spherion-batch: " + source + *problem};
  return prepared;
}

} // namespace spherion::batch
