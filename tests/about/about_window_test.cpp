/*
 * Tests the version window through the fixture's launcher and fakes. After loading, the window
 * must have its texts and default button, and a fixed, non-modal dialog frame at its place. Every
 * way of closing it must destroy it, so the next open loads fresh texts. A second show must return
 * and activate the same window. The system-information button must start the path from the
 * registry, or else show a box over the window. Destroying the launcher must close its window.
 */
#include "about_fixture.h"

#include "program_icon.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace spherion::testing {
namespace {

TEST_F(AboutWindowTest, LoadSetsCaptionVersionLineAndTitle)
{
  AboutWindow* window = open();
  EXPECT_EQ(window->objectName(), QStringLiteral("frmAbout"));
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Spherionのﾊﾞｰｼﾞｮﾝ情報"));
  EXPECT_EQ(text(window, "lblVersion"), QStringLiteral("ﾊﾞｰｼﾞｮﾝ 1.8.0"));
  EXPECT_EQ(text(window, "lblTitle"), QStringLiteral("Spherion"));
  EXPECT_EQ(text(window, "lblDescription"), QStringLiteral("三次元空間のSpherion"));
  EXPECT_FALSE(text(window, "lblDisclaimer").isEmpty());
  ASSERT_NE(buttonOf(window, "cmdOK"), nullptr);
  EXPECT_EQ(buttonOf(window, "cmdOK")->text(), QStringLiteral("OK"));
  EXPECT_TRUE(buttonOf(window, "cmdOK")->isDefault());
  ASSERT_NE(buttonOf(window, "cmdSysInfo"), nullptr);
  EXPECT_EQ(buttonOf(window, "cmdSysInfo")->text(), QStringLiteral("ｼｽﾃﾑ情報(&S)..."));
}

TEST_F(AboutWindowTest, FixedDialogFrameNotModalAtItsPlace)
{
  AboutWindow* window = open();
  EXPECT_FALSE(window->isModal());
  EXPECT_EQ(window->windowType(), Qt::Dialog);
  const Qt::WindowFlags flags = window->windowFlags();
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  // 5730 x 3555 twips at 2340, 1935, fixed.
  EXPECT_EQ(window->size(), QSize(382, 237));
  // Equal minimum and maximum sizes are what keep the frame from being resized.
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  // At 15 twips per pixel, 2340 / 15 = 156 and 1935 / 15 = 129; the size is 5730 / 15 = 382 by
  // 3555 / 15 = 237.
  EXPECT_EQ(window->pos(), QPoint(156, 129));
}

using CloseAction = std::function<void(AboutWindow*)>;

struct CloseCase {
  const char* name;
  CloseAction close;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const CloseCase& c, std::ostream* os)
{
  *os << c.name;
}

// Each case closes the window in a different way. The key cases send to whichever widget has
// focus, so the default button and Escape are tested as a user would press them.
const CloseCase kCloseCases[] = {
    {"Enter", [](AboutWindow*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }},
    {"KeypadEnter",
     [](AboutWindow*) {
       QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
     }},
    {"Esc", [](AboutWindow*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }},
    {"OK", [](AboutWindow* w) { QTest::mouseClick(buttonOf(w, "cmdOK"), Qt::LeftButton); }},
    {"EscWithFocusOnSysInfo",
     [](AboutWindow* w) {
       // With focus on the other button, Escape must still close the window, not press the focused
       // button.
       buttonOf(w, "cmdSysInfo")->setFocus();
       QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
     }},
    {"WindowFrame", [](AboutWindow* w) { w->close(); }},
};

// Joins the fixture with a CloseCase parameter, so every entry of kCloseCases runs the same test
// body.
class AboutWindowClose : public AboutWindowTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(AboutWindowClose, UnloadsAndReopeningLoadsAgain)
{
  QPointer<AboutWindow> first = open();
  ASSERT_TRUE(first);
  // Spoil what loading writes, so that a window merely hidden and shown again would show.
  first->setWindowTitle(QStringLiteral("stale"));
  first->findChild<QLabel*>(QStringLiteral("lblVersion"))->setText(QStringLiteral("stale"));

  // first is a QPointer, so after flushDeletes it reads null only if the window was deleted, not
  // merely hidden.
  GetParam().close(first);
  flushDeletes();

  EXPECT_TRUE(first.isNull());
  EXPECT_EQ(launcher.window(), nullptr);
  EXPECT_EQ(openAboutWindows(), 0);
  EXPECT_TRUE(programs.starts.empty());

  AboutWindow* second = open();
  EXPECT_EQ(second->windowTitle(), QStringLiteral("Spherionのﾊﾞｰｼﾞｮﾝ情報"));
  EXPECT_EQ(text(second, "lblVersion"), QStringLiteral("ﾊﾞｰｼﾞｮﾝ 1.8.0"));
}

// The last argument names each instance after its case, giving test names such as
// Ways/AboutWindowClose.UnloadsAndReopeningLoadsAgain/Esc.
INSTANTIATE_TEST_SUITE_P(Ways, AboutWindowClose, ::testing::ValuesIn(kCloseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AboutWindowTest, SecondVersionClickBringsTheOneWindowToTheFront)
{
  AboutWindow* first = open();
  QWidget elsewhere;
  elsewhere.show();
  elsewhere.activateWindow();
  // Another window must be active first, so the later check proves that show activated the version
  // window rather than finding it still active.
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &elsewhere; }));

  AboutWindow* second = launcher.show(&owner);
  EXPECT_EQ(second, first);
  EXPECT_EQ(openAboutWindows(), 1);
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == second; }));
}

TEST_F(AboutWindowTest, AltSStartsTheSystemInformationTool)
{
  registry.setString(kMsinfo, "PATH", "C:\\msinfo32.exe");
  AboutWindow* window = open();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
  // A mnemonic presses its button with a short visible animation.
  EXPECT_TRUE(QTest::qWaitFor([this] { return !programs.starts.empty(); }, 2000));
  ASSERT_EQ(programs.starts.size(), 1u);
  EXPECT_EQ(programs.starts[0].program, QStringLiteral("C:\\msinfo32.exe"));
  EXPECT_TRUE(messages.boxes.empty());
  EXPECT_EQ(launcher.window(), window);
}

TEST_F(AboutWindowTest, SystemInformationUnavailableIsToldOverTheWindowWhichStaysOpen)
{
  AboutWindow* window = open();
  QTest::mouseClick(buttonOf(window, "cmdSysInfo"), Qt::LeftButton);
  ASSERT_EQ(messages.boxes.size(), 1u);
  EXPECT_EQ(messages.boxes[0].parent, window);
  EXPECT_EQ(messages.boxes[0].title, QStringLiteral("Spherion"));
  EXPECT_EQ(messages.boxes[0].text, sysInfoUnavailableText());
  flushDeletes();
  EXPECT_EQ(launcher.window(), window);
  EXPECT_TRUE(window->isVisible());
}

TEST(AboutLauncher, ClosesItsWindowWhenItEnds)
{
  FakeRegistry registry;
  FakeLauncher programs;
  FakeMessages messages;
  QPointer<AboutWindow> window;
  {
    // Scoped so that the launcher is destroyed at the closing brace; the window was shown with no
    // owner, so only the launcher can have closed and deleted it.
    AboutLauncher launcher{SysInfoServices{registry, programs, messages}};
    window = launcher.show(nullptr);
    ASSERT_TRUE(window);
  }
  EXPECT_TRUE(window.isNull());
}

} // namespace
} // namespace spherion::testing
