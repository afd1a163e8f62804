#include "app_fixture.h"
#include "protocol_check.h"

#include "application.h"
#include "collision_view.h"
#include "config_window.h"
#include "sim_state.h"
#include "start.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace spherion::stress {
namespace {

// One pass through every window in the order a user would try them: a batch run and its
// close, an animated run into a collision with the collision view turned, panned and
// zoomed, pause and resume, the version window, "end" and "quit". Short enough to run under
// valgrind.
// The application tests' fixture: the program started with fake desktop services.
class GuiSmoke : public spherion::testing::AppTest {
protected:
  void expectPhase(Phase phase)
  {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const std::string& rule : protocolViolations(ProgramView(*app), phase))
      ADD_FAILURE() << phaseName(phase) << ": " << rule;
    for (const std::string& nan : nanViolations(*app))
      ADD_FAILURE() << nan;
  }

  using AppTest::click;
  using AppTest::type;

  static void click(QPushButton* b)
  {
    ASSERT_NE(b, nullptr);
    QTest::mouseClick(b, Qt::LeftButton);
  }
  ProgramView view() { return ProgramView(*app); }

  void type(const char* field, const char* text)
  {
    auto* edit = app->configWindow()->findChild<QLineEdit*>(QLatin1String(field));
    ASSERT_NE(edit, nullptr) << field;
    edit->setText(QLatin1String(text));
  }
};

TEST_F(GuiSmoke, ScriptedTour)
{
  expectPhase(Phase::Idle);

  click(view().five[4]); // the batch run
  expectPhase(Phase::BatchFinished);
  click(view().statusClose);
  expectPhase(Phase::Idle);

  // Head-on along y from the starting places, with the collision situation wanted.
  QTest::mouseClick(app->configWindow()->findChild<QCheckBox*>(QStringLiteral("chkCS")),
                    Qt::LeftButton, {}, QPoint(6, 8));
  ASSERT_TRUE(app->configWindow()->collisionSituationTicked());
  for (const char* f : {"txtDA(0)", "txtDA(2)", "txtDB(0)", "txtDB(2)"})
    type(f, "0");
  type("txtDA(1)", "-1");
  type("txtDB(1)", "1");
  click(view().five[0]);
  expectPhase(Phase::Running);

  for (int tick = 0; tick < 50 && !ProgramView::shown(view().draw); ++tick)
    ASSERT_TRUE(deliverTick(*app));
  ASSERT_TRUE(ProgramView::shown(view().draw)) << "no collision within 50 ticks";
  expectPhase(Phase::CollisionView);
  EXPECT_EQ(app->state().hitCountAB, 1);

  // Turn the scene with the mouse, then pan, zoom and turn it with the keypad.
  QWidget* pic = view().draw->findChild<QWidget*>(QStringLiteral("picDraw"));
  ASSERT_NE(pic, nullptr);
  QTest::mouseClick(pic, Qt::LeftButton, {}, QPoint(100, 100));
  const auto before = app->collisionView()->scene().model.pointsA[1];
  for (int i = 0; i < 5; ++i) {
    const QPoint at(100 + 15 * i, 100 + 9 * i);
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(pic->mapToGlobal(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(pic, &move);
  }
  EXPECT_NE(app->collisionView()->scene().model.pointsA[1], before)
      << "the mouse did not turn the scene";
  QTest::mouseClick(pic, Qt::LeftButton, {}, QPoint(100, 100));
  QTest::keyClicks(pic, QStringLiteral("2468+-79"));
  expectPhase(Phase::CollisionView);

  click(view().drawClose);
  expectPhase(Phase::Running);
  ASSERT_TRUE(deliverTick(*app));
  click(view().traceStop);
  expectPhase(Phase::Paused);
  click(view().traceStop);
  expectPhase(Phase::Running);

  click(view().five[2]); // "version" is disabled during the run
  EXPECT_EQ(view().about, nullptr);
  click(view().traceEnd);
  expectPhase(Phase::Idle);

  click(view().five[2]);
  ASSERT_TRUE(ProgramView::shown(view().about));
  click(view().aboutSysInfo);
  click(view().aboutOK);
  expectPhase(Phase::Idle);
  EXPECT_EQ(view().about, nullptr);
  click(view().five[2]); // left open at the end

  EXPECT_EQ(quits, 0);
  click(view().five[1]);
  EXPECT_EQ(quits, 1);
  EXPECT_TRUE(takeUnexpectedMessages().isEmpty());
}

} // namespace
} // namespace spherion::stress
