// "help" and the key h on it: the help text and the document, and what the user is told
// when either cannot be opened.
#include "help_fixture.h"

#include "help_actions.h"
#include "spherion_version.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QUrl>

namespace spherion::testing {
namespace {

TEST_F(HelpTextTest, WithoutAHostTheAddressIsTheDocumentFoundAsADataFile)
{
  EXPECT_TRUE(documentAddress("").isEmpty());
  writeDocument();
  const QString expected =
      QUrl::fromLocalFile(QFileInfo(scratch.filePath("3collisn.pdf")).absoluteFilePath())
          .toString();
  EXPECT_EQ(documentAddress(""), expected);
  EXPECT_TRUE(expected.startsWith("file:///")) << expected.toStdString();
}

TEST_F(HelpTextTest, WithoutAHostAMissingDocumentIsReportedAndNothingStarts)
{
  // The case only holds for builds with no document host; builds that name one open the document
  // there instead, so the test is skipped for them.
  if (!QString::fromUtf8(version::kDocHost).isEmpty())
    GTEST_SKIP() << "this build opens the document on its host";
  // No document has been written, so the key finds nothing to open. One box names the file, and no
  // program is started and no address handed to the desktop.
  QTest::keyClick(button("cmdHelp"), 'h');
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_TRUE(fakes.messages.boxes[0].text.contains("3collisn.pdf"));
  EXPECT_TRUE(fakes.launcher.starts.empty());
  EXPECT_TRUE(fakes.launcher.opened.isEmpty());
  EXPECT_EQ(runButtons(), allRunButtons(true));
}

// F1 lists every key and shortcut in a window of its own; Shift+F1 opens the learner's guide.
// Both are in the background's menu too.
TEST_F(HelpTextTest, F1ListsTheKeysAndShiftF1OpensTheGuide)
{
  // The keys list is checked against the window's actions, so both help actions must also sit in
  // the background menu for a reader to reach them by mouse.
  writeDocument();
  const QList<QAction*> menu = config()->scenarioMenu()->actions();
  EXPECT_TRUE(menu.contains(config()->keysAction()) && menu.contains(config()->guideAction()));
  config()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(config()));

  QTest::keyClick(field("txtMA"), Qt::Key_F1);
  QWidget* keys = config()->keysWindow();
  ASSERT_NE(keys, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(keys));
  EXPECT_EQ(keys->windowTitle(), "Keyboard and mouse");
  auto* list = keys->findChild<QLabel*>(QStringLiteral("keysList"));
  ASSERT_NE(list, nullptr);
  // Each action with a shortcut must appear in the list in its native text. An action added later
  // with a new shortcut fails here until the list names it.
  for (QAction* action : config()->actions()) {
    const QString shortcut = action->shortcut().toString(QKeySequence::NativeText);
    EXPECT_TRUE(shortcut.isEmpty() || list->text().contains(shortcut)) << shortcut.toStdString();
  }
  EXPECT_TRUE(list->text().contains("Shift+F1"));
  EXPECT_TRUE(fakes.launcher.opened.isEmpty());
  QTest::mouseClick(keys->findChild<QPushButton*>(QStringLiteral("keysClose")), Qt::LeftButton);
  // The close button only schedules the window's deletion. Flushing deferred deletes lets
  // keysWindow() read null without running the event loop.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(config()->keysWindow(), nullptr);

  // The keys window took the activation, so the configuration window must be active again before
  // the shifted key reaches it.
  config()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(config()));
  QTest::keyClick(field("txtMA"), Qt::Key_F1, Qt::ShiftModifier);
  const QString document =
      QUrl::fromLocalFile(QFileInfo(scratch.filePath("3collisn.pdf")).absoluteFilePath())
          .toString();
  EXPECT_EQ(fakes.launcher.opened, QStringList{document});
  EXPECT_TRUE(fakes.messages.boxes.empty());
  // The field still holds its value, so Shift+F1 was taken as a shortcut and typed nothing into
  // the focused field.
  EXPECT_EQ(field("txtMA")->text(), "10.0");
}

// Each test below runs once for the lower and once for the upper letter, with the document already
// written.
class HelpKeyTest : public HelpTextTest, public ::testing::WithParamInterface<char> {
protected:
  void SetUp() override
  {
    HelpTextTest::SetUp();
    writeDocument();
    ASSERT_FALSE(onlineDocumentUrl().isEmpty());
  }
};

TEST_P(HelpKeyTest, HOnHelpOpensTheOnlineDocumentInTheHelpViewer)
{
  // With the help viewer present, it is started with the online address as its only argument. The
  // desktop's opener is not used at all.
  fakes.launcher.available = {"hh.exe"};
  button("cmdHelp")->setFocus();
  QTest::keyClick(button("cmdHelp"), GetParam());
  ASSERT_EQ(fakes.launcher.starts.size(), 1u);
  EXPECT_EQ(fakes.launcher.starts[0].program, "hh.exe");
  EXPECT_EQ(fakes.launcher.starts[0].arguments, QStringList{onlineDocumentUrl()});
  EXPECT_EQ(fakes.launcher.starts[0].mode, WindowMode::Normal);
  EXPECT_TRUE(fakes.launcher.opened.isEmpty());
  EXPECT_TRUE(fakes.messages.boxes.empty());
}

TEST_P(HelpKeyTest, WithoutTheHelpViewerTheBrowserOpensTheDocument)
{
  button("cmdHelp")->setFocus();
  QTest::keyClick(button("cmdHelp"), GetParam());
  // With no help viewer in the launcher's list, the same address goes to the desktop's opener
  // instead.
  EXPECT_EQ(fakes.launcher.opened, QStringList{onlineDocumentUrl()});
  EXPECT_TRUE(fakes.messages.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(LowerAndUpper, HelpKeyTest, ::testing::Values('h', 'H'));

TEST_F(HelpTextTest, WhenNothingCanOpenTheDocumentTheUserIsToldAndTheWindowStaysUsable)
{
  writeDocument();
  // The opener refuses the address here. That gives exactly one box naming it, and the run buttons
  // stay usable.
  fakes.launcher.urlsOpen = false;
  QTest::keyClick(button("cmdHelp"), 'h');
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_TRUE(fakes.messages.boxes[0].text.contains(onlineDocumentUrl()));
  EXPECT_EQ(runButtons(), allRunButtons(true));
}

// The browser started, and then its opener gave up: the user hears of it as of any other
// failure, with what the desktop said, and the window goes on.
TEST_F(HelpTextTest, ADocumentThatFailsToOpenAfterwardsIsReportedWithTheDesktopsWords)
{
  writeDocument();
  QTest::keyClick(button("cmdHelp"), 'h');
  EXPECT_EQ(fakes.launcher.opened, QStringList{onlineDocumentUrl()});
  EXPECT_TRUE(fakes.messages.boxes.empty());

  // The failure arrives after the open call has already returned. The box is an error titled
  // "help" over the configuration window, with the desktop's words on its own line after the fixed
  // message.
  fakes.launcher.failLater(QStringLiteral("xdg-open: no method available"));
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  const FakeMessages::Box& box = fakes.messages.boxes[0];
  EXPECT_TRUE(box.error);
  EXPECT_EQ(box.title, "help");
  EXPECT_EQ(box.parent, config());
  EXPECT_EQ(box.text, QString::fromUtf8("オンライン文書を開けませんでした: %1\n"
                                        "xdg-open: no method available")
                          .arg(onlineDocumentUrl()));
  EXPECT_EQ(runButtons(), allRunButtons(true));
}

TEST_F(HelpTextTest, NotepadOpensTheFileOfTheCurrentDirectoryByItsName)
{
  writeHelpFile();
  // Notepad gets the file's bare name, relying on the current directory. The default viewer below
  // gets the absolute path instead.
  fakes.launcher.available = {"notepad.exe"};
  click("cmdHelp");
  ASSERT_EQ(fakes.launcher.starts.size(), 1u);
  EXPECT_EQ(fakes.launcher.starts[0].program, "notepad.exe");
  EXPECT_EQ(fakes.launcher.starts[0].arguments, QStringList{"spherion.txt"});
  EXPECT_EQ(fakes.launcher.starts[0].mode, WindowMode::Normal);
  EXPECT_TRUE(fakes.launcher.opened.isEmpty());
  EXPECT_TRUE(fakes.messages.boxes.empty());
}

TEST_F(HelpTextTest, WithoutNotepadTheDefaultViewerOpensTheFullPath)
{
  writeHelpFile();
  click("cmdHelp");
  const QString expected = QFileInfo(scratch.filePath("spherion.txt")).absoluteFilePath();
  EXPECT_EQ(fakes.launcher.opened, QStringList{expected});
  EXPECT_TRUE(fakes.messages.boxes.empty());
}

TEST_F(HelpTextTest, AViewerThatFailsAfterwardsIsReported)
{
  writeHelpFile();
  click("cmdHelp");
  ASSERT_EQ(fakes.launcher.opened.size(), 1);
  EXPECT_TRUE(fakes.messages.boxes.empty());

  // Without a word from the desktop the box says what failed and nothing more.
  fakes.launcher.failLater(QString());
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_EQ(
      fakes.messages.boxes[0].text,
      QString::fromUtf8("ヘルプファイルを開けませんでした: %1").arg(fakes.launcher.opened[0]));
  EXPECT_EQ(runButtons(), allRunButtons(true));
}

TEST_F(HelpTextTest, AMissingFileOrViewerIsReportedAndTheWindowStaysUsable)
{
  // The viewer exists but the help file does not, so nothing is started and the box names the
  // missing file.
  fakes.launcher.available = {"notepad.exe"};
  click("cmdHelp");
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_TRUE(fakes.messages.boxes[0].text.contains("spherion.txt"));
  EXPECT_TRUE(fakes.launcher.starts.empty());

  // Now the file exists but neither Notepad nor the opener can take it. The second box is added to
  // the first, since the boxes accumulate over the test.
  writeHelpFile();
  fakes.launcher.available.clear();
  fakes.launcher.urlsOpen = false;
  click("cmdHelp");
  EXPECT_EQ(fakes.messages.boxes.size(), 2u);
  EXPECT_EQ(runButtons(), allRunButtons(true));
}

} // namespace
} // namespace spherion::testing
