#include "collision_view.h"

#include "draw_window.h"
#include "scene_capture.h"
#include "sim_state.h"

namespace spherion {

CollisionView::CollisionView(SimState& s, std::function<void()> onResume)
    : s_(s), onResume_(std::move(onResume))
{
}

DrawWindow& CollisionView::createWindow()
{
  if (window_)
    return *window_;
  DrawWindow& w = window_.adopt(new DrawWindow(s_, renderer_));
  // The run resumes before the window goes, and only once.
  QObject::connect(&w, &ProgramWindow::closeRequested, &w, [this, window = &w] {
    if (window != window_.get())
      return;
    if (onResume_)
      onResume_();
    window_.close();
  });
  return w;
}

void CollisionView::capture(const StepResult& step)
{
  DrawWindow& w = createWindow();
  const double surfaceHalf = w.picDraw()->innerWidth() / 2.0;
  w.showSpeeds(captureScene(s_, step, surfaceHalf));
  w.enterNormalMode();
  w.redraw();
  w.present();
}

} // namespace spherion
