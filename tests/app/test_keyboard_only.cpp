#include "run_fixture.h"

#include "about_launcher.h"
#include "about_window.h"

#include <QApplication>
#include <QMenu>
#include <QTimer>

namespace spherion::testing {
namespace {

// What activating a window does: the control that had the focus in it takes it again, or
// when there is none that can, the first in the focus chain.
void focusFirst(QWidget* window)
{
  ASSERT_NE(window, nullptr);
  if (QWidget* w = window->focusWidget(); w && w->isEnabled())
    return;
  for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
    if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(window)) {
      w->setFocus(Qt::ActiveWindowFocusReason);
      return;
    }
  }
}

QString focusName(QWidget* window)
{
  QWidget* w = window->focusWidget();
  return w ? w->objectName() : QString();
}

void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
  focusFirst(window);
  QTest::keyClick(window->focusWidget(), key, modifiers);
}

// Tab until the control named `name` has the focus.
void tabTo(QWidget* window, const char* name)
{
  focusFirst(window);
  for (int n = 0; n < 60 && focusName(window) != QLatin1String(name); ++n)
    press(window, Qt::Key_Tab);
  ASSERT_EQ(focusName(window), QLatin1String(name));
}

// The controls Tab visits from the first, once round.
QStringList tabCycle(QWidget* window)
{
  focusFirst(window);
  QWidget* first = window->focusWidget();
  QStringList names;
  if (!first)
    return names;
  do {
    names << focusName(window);
    press(window, Qt::Key_Tab);
  } while (window->focusWidget() != first && names.size() < 80);
  return names;
}

QStringList rows(const char* a, const char* b = nullptr)
{
  QStringList names;
  for (int k = 0; k < 3; ++k) {
    names << indexed(a, k);
    if (b)
      names << indexed(b, k);
  }
  return names;
}

class KeyboardOnlyTest : public RunTest {
protected:
  void aimForCollision()
  {
    typeSphere("A", "10", "200", {"0", "-1", "0.1"});
    typeSphere("B", "20", "150", {"0", "1", "0"});
  }
};

TEST_F(KeyboardOnlyTest, TabGoesThroughInputsThenButtonsThenReadOuts)
{
  const QStringList config =
      QStringList{"txtMA", "txtVA"} + rows("txtDA") + QStringList{"txtMB", "txtVB"} +
      rows("txtDB") +
      QStringList{"cmdStart", "cmdQuit", "cmdVersion", "cmdHelp", "cmdSimulation", "chkCS"} +
      rows("txtAA") + rows("txtAB") + rows("txtDN", "txtAN") + rows("txtDT", "txtAT") +
      rows("txtDC", "txtAC");
  EXPECT_EQ(tabCycle(this->config()), config);

  aimForCollision();
  press(this->config(), Qt::Key_Tab); // off the first field, so the check box can be reached
  tabTo(this->config(), "chkCS");
  press(this->config(), Qt::Key_Space);
  ASSERT_TRUE(chkCS()->isChecked());
  tabTo(this->config(), "cmdStart");
  press(this->config(), Qt::Key_Space);
  ASSERT_GT(tickUntil([this] { return drawShown(); }, 20), 0);

  EXPECT_EQ(tabCycle(trace()), (QStringList{"cmdQuit", "picTrace"})); // stop and end are off
  // "close" is off during an animated run, so the read-outs follow one another.
  const QStringList status = QStringList{"txtET", "txtCTAB"} + rows("txtCTA", "txtCTB") +
                             rows("txtCOABA", "txtCOABB") + rows("txtCOA", "txtCOB");
  EXPECT_EQ(tabCycle(app->statusWindow()), status);
  EXPECT_EQ(focusName(draw()), "picDraw");
  EXPECT_EQ(tabCycle(draw()),
            (QStringList{"picDraw", "cmdClose", "txtBVA", "txtBVB", "txtAVA", "txtAVB"}));
}

TEST_F(KeyboardOnlyTest, AnimatedRunStartsPausesResumesAndEndsByKeys)
{
  tabTo(config(), "cmdStart");
  press(config(), Qt::Key_Space);
  ASSERT_EQ(app->phase(), RunPhase::AnimatedRunning);
  EXPECT_EQ(tabCycle(trace()), (QStringList{"cmdStop", "cmdEnd", "cmdQuit", "picTrace"}));

  tabTo(trace(), "cmdStop");
  press(trace(), Qt::Key_Space);
  EXPECT_EQ(app->phase(), RunPhase::AnimatedPaused);
  EXPECT_EQ(traceButton("cmdStop")->text(), "resume");
  press(trace(), Qt::Key_Space);
  EXPECT_EQ(app->phase(), RunPhase::AnimatedRunning);
  expectRunning();

  tabTo(trace(), "cmdEnd");
  press(trace(), Qt::Key_Space);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(app->phase(), RunPhase::Idle);
  EXPECT_EQ(trace(), nullptr);
  EXPECT_EQ(runButtons(), allRunButtons(true));
}

// Started from the keyboard, the run is paused by the next key typed: the trace window is the
// active one, its "stop" has the focus, and the status window still comes up beside it.
TEST_F(KeyboardOnlyTest, AfterStartTheKeysGoToStop)
{
  config()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(config()));
  tabTo(config(), "cmdStart");
  QTest::keyClick(config()->focusWidget(), Qt::Key_Space);
  ASSERT_EQ(app->phase(), RunPhase::AnimatedRunning);
  ASSERT_TRUE(QTest::qWaitForWindowActive(trace()));
  EXPECT_TRUE(app->statusWindow()->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), traceButton("cmdStop"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(app->phase(), RunPhase::AnimatedPaused);
}

// Every entry of a context menu that has a key shows it there, even on a desktop whose habit
// is to leave keys out of context menus.
TEST_F(KeyboardOnlyTest, ContextMenusShowTheKeysOfTheirEntries)
{
  // Keys left out of context menus, as some desktops have the toolkit do.
  struct Habit {
    bool was = QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus);
    ~Habit() { QCoreApplication::setAttribute(Qt::AA_DontShowShortcutsInContextMenus, was); }
  } restore;
  QCoreApplication::setAttribute(Qt::AA_DontShowShortcutsInContextMenus);

  aimForCollision();
  clickCheckBox();
  click("cmdStart");
  ASSERT_GT(tickUntil([this] { return drawShown(); }, 20), 0);
  const QList<QAction*> entries = config()->scenarioMenu()->actions() +
                                  trace()->picTrace()->actions() + draw()->picDraw()->actions();
  int withKeys = 0;
  for (const QAction* a : entries) {
    if (a->isSeparator() || a->shortcut().isEmpty())
      continue;
    ++withKeys;
    EXPECT_TRUE(a->isShortcutVisibleInContextMenu()) << a->text().toStdString();
  }
  // Open, save, F1, Shift+F1, the graphs, the replay and the laboratory; the graphs, the
  // replay and save picture on the trace; save picture on the view.
  EXPECT_EQ(withKeys, 11);
}

TEST_F(KeyboardOnlyTest, BatchRunAndItsCloseByKeys)
{
  tabTo(config(), "cmdSimulation");
  press(config(), Qt::Key_Space);
  ASSERT_EQ(app->phase(), RunPhase::BatchFinished);
  StatusWindow* status = app->statusWindow();
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(tabCycle(status).first(), "cmdClose");
  tabTo(status, "cmdClose");
  press(status, Qt::Key_Space);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(app->phase(), RunPhase::Idle);
  EXPECT_EQ(app->statusWindow(), nullptr);
}

TEST_F(KeyboardOnlyTest, VersionWindowOpensAndClosesByKeys)
{
  tabTo(config(), "cmdVersion");
  press(config(), Qt::Key_Space);
  AboutWindow* about = app->about().window();
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(tabCycle(about), (QStringList{"cmdOK", "cmdSysInfo"}));
  EXPECT_EQ(focusName(about), "cmdOK");
  press(about, Qt::Key_Space);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(app->about().window(), nullptr);
}

TEST_F(KeyboardOnlyTest, CollisionViewSwitchesModesMovesZoomsAndClosesByKeys)
{
  aimForCollision();
  press(config(), Qt::Key_Tab);
  tabTo(config(), "chkCS");
  press(config(), Qt::Key_Space);
  tabTo(config(), "txtMA");
  press(config(), Qt::Key_Return);
  ASSERT_GT(tickUntil([this] { return drawShown(); }, 20), 0);
  DrawWindow* view = draw();
  const CollisionScene& scene = app->collisionView()->scene();

  press(view, Qt::Key_Space);
  EXPECT_TRUE(view->navigation().rotationMode);
  EXPECT_EQ(view->picDraw()->cursor().shape(), Qt::CrossCursor);
  press(view, Qt::Key_Space);
  EXPECT_FALSE(view->navigation().rotationMode);

  press(view, Qt::Key_Up, Qt::KeypadModifier); // keypad 8 with NumLock off
  press(view, Qt::Key_Plus);                   // the main keyboard's +
  EXPECT_EQ(scene.viewPanY, 2);
  EXPECT_DOUBLE_EQ(scene.viewZoom, 0.6);

  press(view, Qt::Key_Return);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(draw(), nullptr);
  expectRunning();
  // "quit" held the focus while "stop" was off; Space must not end the program now.
  EXPECT_EQ(focusName(trace()), "cmdStop");
}

// Quitting for real, through Qt's event loop, with nothing but keys.
class KeyboardQuitTest : public KeyboardOnlyTest, public ::testing::WithParamInterface<bool> {
protected:
  void SetUp() override
  {
    app.reset();
    app = std::make_unique<Application>(fakes.desktop());
    ASSERT_TRUE(app->start());
  }
};

TEST_P(KeyboardQuitTest, QuitByKeysEndsTheEventLoop)
{
  const bool fromTrace = GetParam();
  bool pressed = false;
  QTimer::singleShot(0, [&] {
    if (fromTrace) {
      press(config(), Qt::Key_Return);
      tabTo(trace(), "cmdQuit");
      pressed = app->phase() == RunPhase::AnimatedRunning;
      press(trace(), Qt::Key_Space);
    } else {
      tabTo(config(), "cmdQuit");
      pressed = true;
      press(config(), Qt::Key_Space);
    }
  });
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
  watchdog.start(20000);

  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_TRUE(pressed);
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Windows, KeyboardQuitTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "Trace" : "Configuration");
                         });

} // namespace
} // namespace spherion::testing
