#include "collision_view.h"

#include "draw_window.h"
#include "scene_capture.h"
#include "surface_layout.h"

namespace spherion {

CollisionView::CollisionView(const SimState& s, std::function<void()> onResume)
    : s_(s), onResume_(std::move(onResume))
{
  scene_.drawHalf = layout::kDrawHalf;
}

CollisionView::~CollisionView()
{
  delete window_.data();
}

DrawWindow& CollisionView::createWindow()
{
  if (!window_)
    window_ = new DrawWindow(scene_, renderer_, [this] {
      if (onResume_)
        onResume_();
    });
  return *window_;
}

void CollisionView::capture(const StepResult& step)
{
  DrawWindow& w = createWindow();
  const double surfaceHalf = w.picDraw()->innerWidth() / 2.0;
  w.showSpeeds(captureScene(scene_, s_, step, surfaceHalf));
  w.enterNormalMode();
  w.redraw();
  w.present();
}

} // namespace spherion
