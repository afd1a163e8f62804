// The module's C functions, called from JavaScript through ccall (spherion_api.js wraps
// them). Texts come back in a buffer that holds until the next call: ccall copies them into
// JavaScript strings at once.
#include "web_calls.h"

#include "batch_cli.h"
#include "batch_report.h"
#include "config_texts.h"
#include "core_language.h"
#include "core_text.h"
#include "graphs_json.h"
#include "model_file.h"
#include "parameter_check.h"
#include "scenario.h"
#include "scenario_request.h"
#include "sim_state.h"

#include <emscripten/emscripten.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

using namespace spherion;
using spherion::batch::RunOutcome;
using namespace spherion::web;

namespace {

std::string textBuffer;

// The last simulation run's records, for its graphs.
batch::RunRecords lastRun;

// The page's own Japanese texts (its translation file's), for the texts the core's table
// leaves out: the trace's words. Keyed by context, then source.
std::map<std::string, std::map<std::string, std::string>> pageJapanese;
CoreLanguage language = CoreLanguage::English;

std::string pageLookup(const char* context, const char* source)
{
  if (language == CoreLanguage::Japanese) {
    const auto inContext = pageJapanese.find(context);
    if (inContext != pageJapanese.end()) {
      const auto found = inContext->second.find(source);
      if (found != inContext->second.end())
        return found->second;
    }
  }
  return coreTranslation(language, context, source);
}

} // namespace

namespace spherion::web {

RunOutcome lastOutcome;
WireframeModel model;

void useLanguage(const char* name)
{
  language = coreLanguageOfLocale(name);
  useCoreLanguage(language);
  setTextLookup(pageLookup);
}

const char* keep(std::string text)
{
  textBuffer = std::move(text);
  return textBuffer.c_str();
}

std::optional<batch::BatchRequest> prepare(const char* scenario, const char* language)
{
  useLanguage(language);
  const batch::PreparedRequest prepared = batch::prepareScenarioText(scenario);
  if (prepared.status != batch::kExitDone) {
    // As the tool prints it, after its name.
    lastOutcome = RunOutcome{prepared.status, {}, "spherion-batch: " + prepared.message};
    return std::nullopt;
  }
  lastOutcome = RunOutcome{};
  return prepared.request;
}

} // namespace spherion::web

namespace {

// The module's own file system holds what the tool would write; read back whole, then gone.
std::string takeFile(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::remove(path.c_str());
  return text;
}

} // namespace

extern "C" {

// The exit status and the message on stderr of the last call, as the tool gives them.
EMSCRIPTEN_KEEPALIVE int spherion_last_status()
{
  return lastOutcome.status;
}

EMSCRIPTEN_KEEPALIVE const char* spherion_last_message()
{
  return lastOutcome.message.c_str();
}

// The field group the input check refused last ("massA", "massB", "speedA", "speedB",
// "dirA", "dirB"), told by its message; empty when the last call was not refused by it.
EMSCRIPTEN_KEEPALIVE const char* spherion_last_field()
{
  if (lastOutcome.status != batch::kExitRejected)
    return "";
  static const std::pair<const char*, const char*> fields[] = {
      {messages::kMassA, "massA"},     {messages::kMassB, "massB"},
      {messages::kSpeedA, "speedA"},   {messages::kSpeedB, "speedB"},
      {messages::kDirectionA, "dirA"}, {messages::kDirectionB, "dirB"}};
  for (const auto& [message, field] : fields)
    if (lastOutcome.message == coreText("InputCheck", message))
      return field;
  return "";
}

// The configuration window's texts once a batch run's status window is closed: the
// scenario's values as the input check read them, directions as typed, every angle 0.0, and
// the collision frame of a run that starts afresh. The "config" of the tool's JSON; empty
// when the scenario cannot start (the status and message say why).
EMSCRIPTEN_KEEPALIVE const char* spherion_closed_config(const char* scenario, const char* language)
{
  const auto request = prepare(scenario, language);
  if (!request)
    return "";
  SimState s;
  if (auto refused = batch::enterRequest(s, *request)) {
    lastOutcome = *refused;
    return "";
  }
  auto report = batch::reportJson(s, BatchOutcome{}, configValuesWithoutAngles(s));
  return keep(report["config"].dump());
}

// The wireframe model file's text (planets2.csv) for every later run's collision view.
// Returns 0, or 65 with the reader's message.
EMSCRIPTEN_KEEPALIVE int spherion_set_model(const char* text, const char* language)
{
  useLanguage(language);
  std::istringstream in{std::string(text)};
  WireframeModel read;
  if (auto error = loadModelStream(in, kModelFileName, read)) {
    lastOutcome = RunOutcome{batch::kExitDataError, {}, error->message};
    return lastOutcome.status;
  }
  model = std::move(read);
  lastOutcome = RunOutcome{};
  return 0;
}

// The scenario as the program saves it (a scenario file's contents); empty, with status 65
// and the reason, when the text is not a scenario.
EMSCRIPTEN_KEEPALIVE const char* spherion_scenario_file(const char* text, const char* language)
{
  useLanguage(language);
  const scenario::ReadResult read = scenario::parseScenario(text);
  if (!read.ok()) {
    lastOutcome = RunOutcome{batch::kExitDataError, {}, read.message};
    return "";
  }
  lastOutcome = RunOutcome{};
  return keep(scenario::toText(read.scenario));
}

// The Japanese texts of the page's translation file: {"context": {"source": "translation"}}.
// Returns 0, or 65 when the text is not such an object.
EMSCRIPTEN_KEEPALIVE int spherion_set_japanese(const char* texts)
{
  const auto value = nlohmann::json::parse(texts, nullptr, false);
  if (!value.is_object())
    return batch::kExitDataError;
  pageJapanese.clear();
  for (const auto& [context, sources] : value.items()) {
    if (!sources.is_object())
      continue;
    for (const auto& [source, translation] : sources.items())
      if (translation.is_string())
        pageJapanese[context][source] = translation.get<std::string>();
  }
  return 0;
}

// `spherion-batch --scenario -` with the scenario's text on standard input: the line of JSON
// it prints, without the line's end; empty when it refuses (see the two above). The run's
// records stay for its graphs.
EMSCRIPTEN_KEEPALIVE const char* spherion_run(const char* scenario, const char* language)
{
  const auto request = prepare(scenario, language);
  if (!request)
    return "";
  lastOutcome = batch::runOneCase(*request, nullptr, &lastRun);
  if (lastOutcome.status != batch::kExitDone)
    return "";
  return keep(lastOutcome.result.dump());
}

// The graphs of the last run spherion_run made (graphs_json.h), in the language.
EMSCRIPTEN_KEEPALIVE const char* spherion_run_graphs(const char* language)
{
  useLanguage(language);
  return keep(graphsJson(lastRun.history, lastRun.log).dump());
}

// The files of `spherion-batch --scenario - --trajectory T --events E`, as
// {"trajectory": text, "events": text}; empty when it refuses (status and message say why).
EMSCRIPTEN_KEEPALIVE const char* spherion_run_files(const char* scenario, const char* language)
{
  auto request = prepare(scenario, language);
  if (!request)
    return "";
  request->trajectoryPath = "/tmp/trajectory.csv";
  request->eventsPath = "/tmp/events.csv";
  lastOutcome = batch::runOneCase(*request);
  const nlohmann::ordered_json files{{"trajectory", takeFile(*request->trajectoryPath)},
                                     {"events", takeFile(*request->eventsPath)}};
  if (lastOutcome.status != batch::kExitDone)
    return "";
  return keep(files.dump());
}

// Whether the scenario can start: its text and centres, then the input check. Returns the
// status; the message is the tool's.
EMSCRIPTEN_KEEPALIVE int spherion_check(const char* scenario, const char* language)
{
  const auto request = prepare(scenario, language);
  if (!request)
    return lastOutcome.status;
  SimState s;
  if (auto refused = batch::enterRequest(s, *request))
    lastOutcome = *refused;
  return lastOutcome.status;
}

} // extern "C"
