/*
 * Adds replay helpers to the head-on run of GraphsTest. Ctrl+R and single keys are sent only after
 * their window is made active, because shortcuts reach only the active window. pause clicks the
 * trace window's stop button. fieldTexts and bitsOf take snapshots of windows and of the
 * simulation state, so two runs can be compared exactly.
 */
#pragma once

#include "graphs_fixture.h"

#include "event_index.h"
#include "replay_launcher.h"
#include "replay_values.h"
#include "replay_window.h"
#include "run_record.h"
#include "status_window.h"

#include <QComboBox>
#include <QSlider>

#include <bit>
#include <cstring>

namespace spherion::testing {

// The head-on run of the graphs' tests, replayed.
class ReplayTest : public GraphsTest {
protected:
  ReplayWindow* replay() const { return app->replay().window(); }

  // Ctrl+R typed into `where`, its window active.
  void pressReplay(QWidget* where)
  {
    activate(where);
    QTest::keySequence(where, QKeySequence(Qt::CTRL | Qt::Key_R));
  }

  void key(Qt::Key k)
  {
    // Activated again before every key, in case focus moved since the last one.
    activate(replay());
    QTest::keyClick(replay(), k);
  }

  void pause() { QTest::mouseClick(traceButton("cmdStop"), Qt::LeftButton); }

  // Every field of a window by name.
  static std::map<QString, QString> fieldTexts(const QWidget* w)
  {
    // Keyed by object name, so the comparison ignores child order; two fields with the same name
    // keep only the last one's text.
    std::map<QString, QString> texts;
    for (QLineEdit* f : w->findChildren<QLineEdit*>())
      texts[f->objectName()] = f->text();
    return texts;
  }

  // Every number of the state as its bits, the padding left out.
  static std::vector<std::uint64_t> bitsOf(const SimState& s)
  {
    std::vector<std::uint64_t> out;
    // bit_cast compares exact bits: 0.0 and -0.0 differ, and a NaN matches its own bits, which ==
    // on doubles would not give.
    const auto add = [&out](double d) { out.push_back(std::bit_cast<std::uint64_t>(d)); };
    const auto motion = [&](const SphereMotion& m) {
      for (const Vec3& v : {m.position, m.velocity, m.direction}) {
        add(v.x);
        add(v.y);
        add(v.z);
      }
      add(m.speed);
      add(m.directionLength);
    };
    for (const Sphere& sphere : s.spheres) {
      motion(sphere);
      add(sphere.mass);
      // One wall-hit count per axis, in kAxes order.
      for (Axis axis : kAxes)
        out.push_back(static_cast<std::uint64_t>(sphere.wallHits[axis]));
      out.push_back(sphere.zWallFlag);
    }
    for (const SphereMotion& m : s.saved.spheres)
      motion(m);
    // Both the current and the saved collision frame, each as its n, c and t vectors.
    for (const CollisionFrame* f : {&s.frame, &s.saved.frame})
      for (const Vec3& v : {f->n, f->c, f->t}) {
        add(v.x);
        add(v.y);
        add(v.z);
      }
    // The counters and the hit flag come last, after all the vectors.
    out.push_back(static_cast<std::uint64_t>(s.stepCount));
    out.push_back(static_cast<std::uint64_t>(s.hitCountAB));
    out.push_back(s.hitFlagAB);
    return out;
  }
};

} // namespace spherion::testing
