// libFuzzer entry: any bytes as a model file, then everything the view does with a model
// it accepted.
#include "collision_scene.h"
#include "model_file.h"
#include "scene_capture.h"
#include "scene_rotation.h"
#include "sim_state.h"
#include "time_step.h"
#include "wireframe_tables.h"

#include <cstddef>
#include <cstdint>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  using namespace spherion;
  // The scene and the renderer's tables are reused, as in the program: every load sizes the
  // model anew, and rows an earlier input left in the renderer above the counts are never
  // read for an accepted model.
  static SimState s;
  static CollisionScene scene;
  static WireframeTables t;
  applyStartupConstants(s);
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  WireframeModel& m = scene.model;
  if (loadModelStream(in, "fuzz.csv", m))
    return 0;

  StepResult step;
  step.contact.contactB = {20, 0, 0};
  captureScene(scene, s, step, 182.5);
  turnScene(scene, Rotation(Axis::X, 0.3), Rotation(Axis::Y, -0.2));
  loadModel(t, m.pointsB, m.pointCountB, m.facesB, m.faceCountB);
  classifyFaces(t);
  std::array<std::size_t, 4> rows{};
  for (int i = 1; i <= m.faceCountB; ++i) {
    // An accepted model names only loaded points, so every face can be drawn.
    const int n = faceVertexRows(t, i, rows);
    if (n != 3 && n != 4)
      __builtin_trap();
    for (int k = 0; k < n; ++k)
      if (rows[static_cast<std::size_t>(k)] < 1 ||
          rows[static_cast<std::size_t>(k)] > static_cast<std::size_t>(m.pointCountB))
        __builtin_trap();
  }
  return 0;
}
