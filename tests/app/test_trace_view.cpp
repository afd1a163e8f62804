// The trace window's view through the whole program: its switches reach the collision view,
// and they never change the run.
#include "run_fixture.h"

#include "program_style.h"
#include "retained_canvas.h"
#include "scene_draw.h"
#include "trace_view_menu.h"

#include <QAction>

namespace spherion::testing {
namespace {

class TraceViewTest : public RunTest {
protected:
  // A oblique to B's path: they touch in the second step.
  void startObliqueMeeting()
  {
    typeSphere("A", "10", "200", {"0.1", "-1", "0.05"});
    typeSphere("B", "25", "150", {"0", "1", "0"});
    click("cmdStart");
  }

  QAction* viewEntry(const char* name) const
  {
    return trace()->viewMenu()->findChild<QAction*>(QLatin1String(name));
  }

  // Counts only canvas pixels exactly equal to the palette colour, so pixels of any other shade
  // are not counted; it reads the collision view's retained image, not the screen.
  int drawPixels(PaletteColour colour) const
  {
    const QImage& image = draw()->picDraw()->canvas().image();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        n += image.pixel(x, y) == ui::paletteColour(colour).rgb();
    return n;
  }
};

TEST_F(TraceViewTest, VelocityArrowsShowInTheOpenCollisionView)
{
  clickCheckBox();
  startObliqueMeeting();
  // A positive result means the collision view appeared within 20 ticks; with the arrows still
  // off, none of A's velocity colour is drawn yet.
  ASSERT_GT(tickUntil([this] { return drawShown(); }, 20), 0);
  EXPECT_EQ(drawPixels(scene_colour::kVelocityA), 0);

  viewEntry("actVelocityArrows")->trigger();
  // More than 20 pixels of each sphere's colour asks for a drawn arrow rather than a stray pixel.
  EXPECT_GT(drawPixels(scene_colour::kVelocityA), 20);
  EXPECT_GT(drawPixels(scene_colour::kVelocityB), 20);

  // Momentum arrows are the trace's alone.
  viewEntry("actMomentumArrows")->trigger();
  // Turning on momentum arrows takes both velocity arrows out of the collision view again.
  EXPECT_EQ(drawPixels(scene_colour::kVelocityA), 0);
  EXPECT_EQ(drawPixels(scene_colour::kVelocityB), 0);
}

TEST_F(TraceViewTest, SwitchesChangeThePictureNotTheRun)
{
  startObliqueMeeting();
  // A condition that never holds lets all five ticks run; -1 is what tickUntil gives when it never
  // held.
  ASSERT_EQ(tickUntil([] { return false; }, 5), -1);
  const QImage plain = trace()->picTrace()->image();
  const SimState before = app->state();
  for (const char* name : {"actMomentumArrows", "actCentreOfMass", "actCentreOfMassFrame"})
    viewEntry(name)->trigger();
  // The trace picture must change, so the switches did act, while the step count, both spheres'
  // positions and velocities, and the running timer stay as they were.
  EXPECT_NE(trace()->picTrace()->image(), plain);
  const SimState& after = app->state();
  EXPECT_EQ(after.stepCount, before.stepCount);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(after.spheres[i].position, before.spheres[i].position);
    EXPECT_EQ(after.spheres[i].velocity, before.spheres[i].velocity);
  }
  EXPECT_TRUE(timerRunning());
}

} // namespace
} // namespace spherion::testing
