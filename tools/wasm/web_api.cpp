// The module's C functions, called from JavaScript through ccall (spherion_api.js wraps
// them). Texts come back in a buffer that holds until the next call: ccall copies them into
// JavaScript strings at once.
#include "batch_cli.h"
#include "core_language.h"
#include "frame_json.h"
#include "run_start.h"
#include "scenario_request.h"
#include "sim_state.h"
#include "time_step.h"

#include <emscripten/emscripten.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

using namespace spherion;
using spherion::batch::RunOutcome;

namespace {

RunOutcome lastOutcome;
std::string textBuffer;

const char* keep(std::string text)
{
  textBuffer = std::move(text);
  return textBuffer.c_str();
}

// The request of `--scenario -` with the messages in the language ("ja", "en", a locale
// name); nothing, and the tool's refusal in lastOutcome, when it cannot run.
std::optional<batch::BatchRequest> prepare(const char* scenario, const char* language)
{
  useCoreLanguage(coreLanguageOfLocale(language));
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
};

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

// The frame as the trace view last drew it.
EMSCRIPTEN_KEEPALIVE const char* spherion_animation_frame(const Animation* animation)
{
  return keep(web::frameJson(animation->state).dump());
}

// One step of the animated run, then its frame.
EMSCRIPTEN_KEEPALIVE const char* spherion_animation_step(Animation* animation)
{
  StepHooks nothingShown;
  timeStep(animation->state, RunMode::Animated, nothingShown);
  return spherion_animation_frame(animation);
}

EMSCRIPTEN_KEEPALIVE void spherion_animation_free(Animation* animation)
{
  delete animation;
}

} // extern "C"
