// One mouse movement in the turning mode: every scene point turned, then the whole scene
// drawn again (both model copies, the axes and the paths).
#include "collision_scene.h"
#include "model_file.h"
#include "retained_canvas.h"
#include "scene_capture.h"
#include "scene_draw.h"
#include "sim_state.h"
#include "sphere_mesh.h"
#include "surface_layout.h"
#include "time_step.h"
#include "view_navigation.h"
#include "wireframe_renderer.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>

namespace spherion {
namespace {

// Sphere resolutions: the shipped one, and the finest that fits the tables (19802 points
// and 20000 faces), topped up with unused points to the full 20000.
struct Model {
  int bands, segments;
  bool fillTables;
};
constexpr Model kShipped{modelgen::kShippedBands, modelgen::kShippedSegments, false};
constexpr Model kLargest{100, 200, true};

std::unique_ptr<CollisionScene> sceneWith(const Model& model, int zoomSteps)
{
  SimState s;
  applyStartupConstants(s);
  auto scene = std::make_unique<CollisionScene>();
  scene->drawHalf = layout::kDrawHalf;
  modelgen::SphereMesh mesh = modelgen::makeSphere(model.bands, model.segments, 100);
  while (model.fillTables && mesh.points.size() < static_cast<std::size_t>(kModelCapacity))
    mesh.points.push_back(mesh.points[mesh.points.size() % 100]);
  std::stringstream text;
  modelgen::writeModel(text, mesh);
  loadModelStream(text, "bench.csv", scene->model);

  StepResult step;
  step.contact.contactA = {0, 0, 0};
  step.contact.contactB = {-12, -16, 0};
  step.prevA = {-15, 0, 0};
  step.prevB = {-12, -16.5, 0};
  s.a().position = {0, 0, 0};
  s.b().position = {-12, -16, 0};
  s.a().direction = {0, 1, 0};
  s.a().directionLength = 1;
  s.b().direction = {-1, 0, 0};
  s.b().directionLength = 1;
  captureScene(*scene, s, step, layout::kDrawHalf);
  ViewNavigation normal;
  for (int i = 0; i < zoomSteps; ++i)
    navigationKeyPress(*scene, normal, U'+');
  return scene;
}

void mouseMoveRedraw(benchmark::State& state, Model model, int zoomSteps)
{
  const std::unique_ptr<CollisionScene> s = sceneWith(model, zoomSteps);
  WireframeRenderer renderer;
  RetainedCanvas canvas(layout::kDrawInnerPx, layout::kDrawInnerPx);
  ViewNavigation nav;
  navigationMouseDown(*s, nav);
  navigationMouseMove(*s, nav, 100, 100, layout::kDrawInnerPx, layout::kDrawInnerPx);
  double x = 100;
  for (auto _ : state) {
    x = x == 100 ? 103 : 100; // to and fro, so the scene stays in view
    navigationMouseMove(*s, nav, x, 101, layout::kDrawInnerPx, layout::kDrawInnerPx);
    drawCollisionScene(*s, renderer, canvas);
    benchmark::DoNotOptimize(canvas.image().constBits());
  }
  state.counters["faces per copy"] = s->model.faceCountA;
  state.counters["points per copy"] = s->model.pointCountA;
}

BENCHMARK_CAPTURE(mouseMoveRedraw, shipped, kShipped, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(mouseMoveRedraw, largest, kLargest, 0)->Unit(benchmark::kMillisecond);
// Zoom 5, ten times the capture's: the copies fill and overflow the surface.
BENCHMARK_CAPTURE(mouseMoveRedraw, largest_zoomed, kLargest, 45)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace spherion
