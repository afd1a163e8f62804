/*
 * Owns the collision scene and the frmDraw window that shows it. It creates the window on demand,
 * and again after the window has been closed.
 */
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

DrawWindow& CollisionView::createWindow()
{
  // An existing window is reused; window_ is empty only after a close.
  if (window_)
    return *window_;
  DrawWindow& w = window_.adopt(new DrawWindow(scene_, renderer_));
  // The run resumes before the window goes, and only once.
  QObject::connect(&w, &ProgramWindow::closeRequested, &w, [this, window = &w] {
    // A request from a window that has already been replaced is ignored, so onResume runs once per
    // window.
    if (window != window_.get())
      return;
    if (onResume_)
      onResume_();
    window_.close();
  });
  if (windowMade_)
    windowMade_(w);
  return w;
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

void CollisionView::setVelocityArrows(bool shown)
{
  // An unchanged setting returns early and skips the redraw.
  if (scene_.showVelocity == shown)
    return;
  scene_.showVelocity = shown;
  if (window_ && window_->isVisible())
    window_->redraw();
}

} // namespace spherion
