#pragma once

#include "app_fixture.h"

#include "collision_view.h"
#include "draw_window.h"
#include "sim_state.h"
#include "trace_draw.h"
#include "trace_surface.h"

#include <QCheckBox>
#include <QColor>
#include <QImage>
#include <QMetaObject>
#include <QTimer>

#include <functional>

namespace spherion::testing {

// A started program driven through animated runs: ticks are delivered through the trace
// timer's own signal, one at a time, instead of waiting for the 100 ms period.
class RunTest : public AppTest {
protected:
  QPushButton* traceButton(const char* name) const
  {
    TraceWindow* w = trace();
    return w ? w->findChild<QPushButton*>(QLatin1String(name)) : nullptr;
  }

  bool timerRunning() const { return trace() && trace()->tmrTrace()->isActive(); }

  // The phase "animated run, running" across the three windows.
  void expectRunning() const
  {
    ASSERT_NE(trace(), nullptr);
    EXPECT_TRUE(trace()->isVisible());
    EXPECT_TRUE(timerRunning());
    EXPECT_EQ(traceButton("cmdStop")->text(), "stop");
    for (const char* name : {"cmdStop", "cmdEnd", "cmdQuit"})
      EXPECT_TRUE(traceButton(name)->isEnabled()) << name;
    EXPECT_EQ(runButtons(), allRunButtons(false));
    ASSERT_NE(app->statusWindow(), nullptr);
    EXPECT_TRUE(app->statusWindow()->isVisible());
    EXPECT_FALSE(app->statusWindow()->closeButton()->isEnabled());
  }

  // One tick, only while the timer runs (a stopped timer delivers none).
  bool tick()
  {
    if (!timerRunning()) {
      ADD_FAILURE() << "tick while tmrTrace is off";
      return false;
    }
    QMetaObject::invokeMethod(trace()->tmrTrace(), "timeout", Qt::DirectConnection);
    return true;
  }

  // Ticks until `done` holds, at most `limit` ticks; returns the ticks used, or -1.
  int tickUntil(const std::function<bool()>& done, int limit)
  {
    for (int n = 1; n <= limit; ++n) {
      if (!tick())
        return -1;
      if (done())
        return n;
    }
    return -1;
  }

  QString statusText(const QString& name) const
  {
    QLineEdit* f = statusField(name);
    EXPECT_NE(f, nullptr) << name.toStdString();
    return f ? f->text() : QString();
  }

  QCheckBox* chkCS() const { return config()->findChild<QCheckBox*>(QStringLiteral("chkCS")); }

  void clickCheckBox()
  {
    QCheckBox* box = chkCS();
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
  }

  // frmDraw while it exists (hidden from start-up on, destroyed by its "close").
  DrawWindow* draw() const
  {
    return app->collisionView() ? app->collisionView()->window() : nullptr;
  }
  bool drawShown() const { return draw() && draw()->isVisible(); }

  // The colour of picTrace's drawing where the centre of sphere A or B is projected.
  QColor traceColourAtSphere(bool sphereA) const
  {
    const SimState& s = app->state();
    const PixelPoint& p = sphereA ? s.a().position : s.b().position;
    const double scale = perspectiveScale(s.traceHalf, p.z);
    const QImage& image = trace()->picTrace()->image();
    const double ratio = image.devicePixelRatio();
    const QPoint at(static_cast<int>((s.traceHalf + p.x * scale) * ratio),
                    static_cast<int>((s.traceHalf - p.y * scale) * ratio));
    return image.pixelColor(at);
  }

  // The five parameter fields of one sphere typed at once.
  void typeSphere(const char* sphere, const QString& mass, const QString& speed,
                  const QStringList& direction)
  {
    type(QStringLiteral("txtM%1").arg(QLatin1String(sphere)), mass);
    type(QStringLiteral("txtV%1").arg(QLatin1String(sphere)), speed);
    for (int k = 0; k < 3; ++k)
      type(indexed(sphere[0] == 'A' ? "txtDA" : "txtDB", k), direction[k]);
  }
};

} // namespace spherion::testing
