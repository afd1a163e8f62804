#include "about_launcher.h"
#include "about_window.h"
#include "fake_registry.h"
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

const QByteArray kMsinfo = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";

QString text(QWidget* window, const char* name)
{
  const auto* label = window->findChild<QLabel*>(QLatin1String(name));
  return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

QPushButton* buttonOf(QWidget* window, const char* name)
{
  return window->findChild<QPushButton*>(QLatin1String(name));
}

int openAboutWindows()
{
  int count = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == QLatin1String("frmAbout") && w->isVisible()) {
      ++count;
    }
  }
  return count;
}

// Lets a closed window finish unloading.
void flushDeletes()
{
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class AboutWindowTest : public ::testing::Test {
protected:
  AboutWindowTest() { programs.everyProgramStarts = true; }

  AboutWindow* open()
  {
    AboutWindow* window = launcher.show(&owner);
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    return window;
  }

  FakeRegistry registry;
  FakeLauncher programs;
  FakeMessages messages;
  FakeFiles files;
  QWidget owner;
  AboutLauncher launcher{SysInfoServices{
      registry, programs, messages, [this](const QString& path) { return files.exists(path); }}};
};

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
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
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
       buttonOf(w, "cmdSysInfo")->setFocus();
       QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
     }},
    {"WindowFrame", [](AboutWindow* w) { w->close(); }},
};

class AboutWindowClose : public AboutWindowTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(AboutWindowClose, UnloadsAndReopeningLoadsAgain)
{
  QPointer<AboutWindow> first = open();
  ASSERT_TRUE(first);
  // Spoil what loading writes, so that a window merely hidden and shown again would show.
  first->setWindowTitle(QStringLiteral("stale"));
  first->findChild<QLabel*>(QStringLiteral("lblVersion"))->setText(QStringLiteral("stale"));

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

INSTANTIATE_TEST_SUITE_P(Ways, AboutWindowClose, ::testing::ValuesIn(kCloseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AboutWindowTest, SecondVersionClickBringsTheOneWindowToTheFront)
{
  AboutWindow* first = open();
  QWidget elsewhere;
  elsewhere.show();
  elsewhere.activateWindow();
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

TEST_F(AboutWindowTest, EtchedSeparatorIsAGreyLineWithAWhiteOneBelowAndRight)
{
  AboutWindow* window = open();
  const QImage image = window->grab().toImage();
  const QLine grey = AboutWindow::greyLine();
  const QLine white = AboutWindow::whiteLine();
  ASSERT_EQ(grey.y1(), 120);
  ASSERT_EQ(white.y1(), 121);
  ASSERT_EQ(white.x1(), grey.x1() + 1);
  for (int x = grey.x1(); x <= grey.x2(); ++x) {
    ASSERT_EQ(image.pixelColor(x, 120), QColor(128, 128, 128)) << x;
  }
  for (int x = white.x1(); x <= white.x2(); ++x) {
    ASSERT_EQ(image.pixelColor(x, 121), QColor(Qt::white)) << x;
    ASSERT_EQ(image.pixelColor(x, 122), QColor(Qt::white)) << x;
  }
  // The etch: left of the white line the background shows under the grey one.
  EXPECT_NE(image.pixelColor(grey.x1(), 121), QColor(Qt::white));
  EXPECT_NE(image.pixelColor(grey.x1(), 123), QColor(Qt::white));
  EXPECT_NE(image.pixelColor(grey.x2(), 119), QColor(128, 128, 128));
}

// How many pixels pass the colour test.
int pixelsWhere(const QImage& image, const std::function<bool(QColor)>& test)
{
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (test(image.pixelColor(x, y))) {
        ++count;
      }
    }
  }
  return count;
}

bool blue(QColor c)
{
  return c.alpha() > 200 && c.blue() > 150 && c.red() < 100;
}
bool red(QColor c)
{
  return c.alpha() > 200 && c.red() > 150 && c.blue() < 100 && c.green() < 100;
}

TEST_F(AboutWindowTest, IconShowsBothSpheresAtEverySizeAndInTheWindow)
{
  const QIcon icon = programIcon();
  for (const int size : {16, 32, 48, 256}) {
    SCOPED_TRACE(size);
    const QImage image = icon.pixmap(size, size).toImage();
    ASSERT_EQ(image.size(), QSize(size, size));
    EXPECT_GT(pixelsWhere(image, blue), size * size / 50);
    EXPECT_GT(pixelsWhere(image, red), size * size / 50);
  }

  AboutWindow* window = open();
  auto* picIcon = window->findChild<QLabel*>(QStringLiteral("picIcon"));
  ASSERT_NE(picIcon, nullptr);
  EXPECT_EQ(picIcon->geometry(), QRect(16, 16, 36, 36));
  const QImage shown = picIcon->grab().toImage();
  EXPECT_GT(pixelsWhere(shown, blue), 20);
  EXPECT_GT(pixelsWhere(shown, red), 20);
}

TEST(AboutLauncher, ClosesItsWindowWhenItEnds)
{
  FakeRegistry registry;
  FakeLauncher programs;
  FakeMessages messages;
  QPointer<AboutWindow> window;
  {
    AboutLauncher launcher{SysInfoServices{registry, programs, messages}};
    window = launcher.show(nullptr);
    ASSERT_TRUE(window);
  }
  EXPECT_TRUE(window.isNull());
}

} // namespace
} // namespace spherion::testing
