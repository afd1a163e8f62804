// The module's C functions for an animated run and its collision view, called from
// JavaScript through ccall (spherion_api.js wraps them); texts as web_api.cpp says.
#include "web_calls.h"

#include "batch_cli.h"
#include "collision_json.h"
#include "event_log.h"
#include "frame_json.h"
#include "graphs_json.h"
#include "run_history.h"
#include "run_start.h"
#include "sim_state.h"
#include "surface_layout.h"
#include "time_step.h"

#include <emscripten/emscripten.h>

#include <memory>
#include <string>

using namespace spherion;
using namespace spherion::web;
using spherion::batch::RunOutcome;

namespace {

// An animated run without a window: one step per call, as each tick of the trace view's
// timer takes it.
struct Animation {
  SimState state;
  std::string language;
  RunReadouts readouts;
  CollisionView view;
  // What the graphs show, taken as the program's records take them.
  EventLog log;
  RunHistory history;
};

} // namespace

extern "C" {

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
  animation->log.restart(animation->state.restitution);
  animation->history.record(animation->state);
  return animation.release();
}

// The trace view's box, the same for every frame.
EMSCRIPTEN_KEEPALIVE const char* spherion_animation_box(const Animation* animation)
{
  return keep(boxJson(animation->state.traceHalf).dump());
}

// The frame as the trace view last drew it, with the windows' read-outs and the trace's
// words in the run's language.
EMSCRIPTEN_KEEPALIVE const char* spherion_animation_frame(Animation* animation)
{
  useLanguage(animation->language.c_str());
  return keep(frameJson(animation->state, animation->readouts).dump());
}

// One step of the animated run, then its frame. With the collision situation asked for, a
// step that ends in a collision captures the view's scene as the desktop's does, and the
// frame says so ("view": true).
EMSCRIPTEN_KEEPALIVE const char* spherion_animation_step(Animation* animation,
                                                         int collisionSituation)
{
  StepHooks nothingShown;
  LoggedHooks logged(animation->log, nothingShown);
  const StepResult step = timeStep(animation->state, RunMode::Animated, logged);
  animation->history.record(animation->state);
  bool captured = false;
  if (step.contact.touched()) {
    animation->readouts.lastContact = step.contact;
    if (collisionSituation != 0) {
      CollisionView& v = animation->view;
      v.nav.rotationMode = false;
      v.speeds = captureScene(v.scene, animation->state, step, v.scene.drawHalf);
      captured = true;
    }
  }
  useLanguage(animation->language.c_str());
  auto frame = frameJson(animation->state, animation->readouts);
  frame["view"] = captured;
  return keep(frame.dump());
}

// The graphs of the run so far (graphs_json.h), in the run's language.
EMSCRIPTEN_KEEPALIVE const char* spherion_animation_graphs(const Animation* animation)
{
  useLanguage(animation->language.c_str());
  return keep(graphsJson(animation->history, animation->log).dump());
}

// The language of the run's words from its next frame on.
EMSCRIPTEN_KEEPALIVE void spherion_animation_language(Animation* animation, const char* language)
{
  animation->language = language;
}

// The collision view as last captured and navigated.
EMSCRIPTEN_KEEPALIVE const char* spherion_view_lines(const Animation* animation)
{
  return keep(viewJson(animation->view).dump());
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
  return turnWithArrow(animation->view, arrow) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void spherion_animation_free(Animation* animation)
{
  delete animation;
}

} // extern "C"
