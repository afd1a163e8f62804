#pragma once

#include "collision_scene.h"
#include "draw_window.h"
#include "owned_window.h"
#include "wireframe_renderer.h"

#include <functional>

namespace spherion {

struct SimState;
struct StepResult;

// The collision-situation view as the animated run sees it. The run stops its timer and
// disables "stop" and "end" before calling capture(); when the user closes the view
// ("close" or the window frame), onResume runs and the run takes over again. The scene, with
// the wireframe model start-up loads into it, lives as long as this object.
class CollisionView {
public:
  CollisionView(const SimState& s, std::function<void()> onResume);
  CollisionView(const CollisionView&) = delete;
  CollisionView& operator=(const CollisionView&) = delete;

  // Creates frmDraw, hidden, unless it exists (start-up does this once). `made` is told of
  // every frmDraw made from now on.
  DrawWindow& createWindow();
  void setWindowMade(std::function<void(DrawWindow&)> made) { windowMade_ = std::move(made); }

  // Builds the scene of the collision the step ended in, draws it and shows frmDraw,
  // creating it again if it was closed.
  void capture(const StepResult& step);

  // Whether the scene shows the spheres' velocity arrows; an open view is drawn again.
  void setVelocityArrows(bool shown);

  // frmDraw, or null while it is closed.
  DrawWindow* window() const { return window_.get(); }
  CollisionScene& scene() { return scene_; }
  const CollisionScene& scene() const { return scene_; }

private:
  const SimState& s_;
  CollisionScene scene_;
  std::function<void()> onResume_;
  std::function<void(DrawWindow&)> windowMade_;
  WireframeRenderer renderer_;
  OwnedWindow<DrawWindow> window_;
};

} // namespace spherion
