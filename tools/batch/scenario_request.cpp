#include "scenario_request.h"

#include "batch_cli.h"
#include "scenario_file.h"

#include <unistd.h>

namespace spherion::batch {

BatchRequest requestFor(const scenario::Scenario& scenario, const ParsedArguments& args)
{
  const GivenOnCommandLine& given = args.options.given;
  const BatchRequest& line = args.request;
  BatchRequest request;
  ParameterTexts& texts = request.texts;
  texts.massA = given.massA ? line.texts.massA : scenario.massA;
  texts.massB = given.massB ? line.texts.massB : scenario.massB;
  texts.speedA = given.speedA ? line.texts.speedA : scenario.speedA;
  texts.speedB = given.speedB ? line.texts.speedB : scenario.speedB;
  texts.dirA = given.dirA ? line.texts.dirA : scenario.dirA;
  texts.dirB = given.dirB ? line.texts.dirB : scenario.dirB;
  request.posA = given.posA ? line.posA : scenario.posA;
  request.posB = given.posB ? line.posB : scenario.posB;
  request.trajectoryPath = line.trajectoryPath;
  request.eventsPath = line.eventsPath;
  return request;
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
  if (!args.options.scenarioPath)
    return PreparedRequest{args.request, kExitDone, {}};
  BaseScenario base = loadBaseScenario(args.options);
  if (base.status != kExitDone)
    return PreparedRequest{{}, base.status, std::move(base.message)};
  return PreparedRequest{requestFor(base.scenario, args), kExitDone, {}};
}

} // namespace spherion::batch
