// The module's C functions, called from JavaScript through ccall (spherion_api.js wraps
// them). Texts come back in a buffer that holds until the next call: ccall copies them into
// JavaScript strings at once.
#include "batch_cli.h"
#include "batch_report.h"
#include "collision_json.h"
#include "config_texts.h"
#include "core_language.h"
#include "core_text.h"
#include "frame_json.h"
#include "model_file.h"
#include "parameter_check.h"
#include "run_start.h"
#include "scenario.h"
#include "scenario_request.h"
#include "sim_state.h"
#include "surface_layout.h"
#include "time_step.h"

#include <emscripten/emscripten.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

using namespace spherion;
using spherion::batch::RunOutcome;

namespace {

RunOutcome lastOutcome;
std::string textBuffer;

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

// The request of `--scenario -` with the messages in the language ("ja", "en", a locale
// name); nothing, and the tool's refusal in lastOutcome, when it cannot run.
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

// An animated run without a window: one step per call, as each tick of the trace view's
// timer takes it.
struct Animation {
  SimState state;
  std::string language;
  web::RunReadouts readouts;
  web::CollisionView view;
};

// The wireframe model every collision view shows, as the page hands over its file.
WireframeModel model;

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
// it prints, without the line's end; empty when it refuses (see the two above).
EMSCRIPTEN_KEEPALIVE const char* spherion_run(const char* scenario, const char* language)
{
  const auto request = prepare(scenario, language);
  if (!request)
    return "";
  lastOutcome = batch::runOneCase(*request);
  if (lastOutcome.status != batch::kExitDone)
    return "";
  return keep(lastOutcome.result.dump());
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

// An animated run of the scenario at its start, as "start" leaves it; null when it cannot
// start (the status and message say why).
EMSCRIPTEN_KEEPALIVE Animation* spherion_animation_start(const char* scenario, const char* language)
{
  const auto request = prepare(scenario, language);
  if (!request)
    return nullptr;
  auto animation = std::make_unique<Animation>();
  animation->language = language;
  animation->view.scene.model = model;
  animation->view.scene.drawHalf = layout::kDrawHalf;
  if (auto refused = batch::enterRequest(animation->state, *request)) {
    lastOutcome = *refused;
    return nullptr;
  }
  beginAnimatedRun(animation->state, nullptr);
  return animation.release();
}

// The trace view's box, the same for every frame.
EMSCRIPTEN_KEEPALIVE const char* spherion_animation_box(const Animation* animation)
{
  return keep(web::boxJson(animation->state.traceHalf).dump());
}

// The frame as the trace view last drew it, with the windows' read-outs and the trace's
// words in the run's language.
EMSCRIPTEN_KEEPALIVE const char* spherion_animation_frame(Animation* animation)
{
  useLanguage(animation->language.c_str());
  return keep(web::frameJson(animation->state, animation->readouts).dump());
}

// One step of the animated run, then its frame. With the collision situation asked for, a
// step that ends in a collision captures the view's scene as the desktop's does, and the
// frame says so ("view": true).
EMSCRIPTEN_KEEPALIVE const char* spherion_animation_step(Animation* animation,
                                                         int collisionSituation)
{
  StepHooks nothingShown;
  const StepResult step = timeStep(animation->state, RunMode::Animated, nothingShown);
  bool captured = false;
  if (step.contact.touched()) {
    animation->readouts.lastContact = step.contact;
    if (collisionSituation != 0) {
      web::CollisionView& v = animation->view;
      v.nav.rotationMode = false;
      v.speeds = captureScene(v.scene, animation->state, step, v.scene.drawHalf);
      captured = true;
    }
  }
  useLanguage(animation->language.c_str());
  auto frame = web::frameJson(animation->state, animation->readouts);
  frame["view"] = captured;
  return keep(frame.dump());
}

// The language of the run's words from its next frame on.
EMSCRIPTEN_KEEPALIVE void spherion_animation_language(Animation* animation, const char* language)
{
  animation->language = language;
}

// The collision view as last captured and navigated.
EMSCRIPTEN_KEEPALIVE const char* spherion_view_lines(const Animation* animation)
{
  return keep(web::viewJson(animation->view).dump());
}

// A mouse button or Space: the other navigation mode.
EMSCRIPTEN_KEEPALIVE void spherion_view_switch(Animation* animation)
{
  navigationMouseDown(animation->view.scene, animation->view.nav);
}

// A mouse movement to (x, y) on the view's surface; 1 when the scene turned.
EMSCRIPTEN_KEEPALIVE int spherion_view_move(Animation* animation, double x, double y)
{
  const double side = 2 * animation->view.scene.drawHalf;
  return navigationMouseMove(animation->view.scene, animation->view.nav, x, y, side, side) ? 1 : 0;
}

// A typed character (the keypad's 8 2 4 6 + - 7 9); 1 when the view changed.
EMSCRIPTEN_KEEPALIVE int spherion_view_key(Animation* animation, int character)
{
  return navigationKeyPress(animation->view.scene, animation->view.nav,
                            static_cast<char32_t>(character))
             ? 1
             : 0;
}

// An arrow key in the turning mode (0 left, 1 right, 2 up, 3 down); 1 when the scene turned.
EMSCRIPTEN_KEEPALIVE int spherion_view_arrow(Animation* animation, int arrow)
{
  return web::turnWithArrow(animation->view, arrow) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void spherion_animation_free(Animation* animation)
{
  delete animation;
}

} // extern "C"
