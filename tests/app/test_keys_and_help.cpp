#include "app_fixture.h"

#include <QApplication>
#include <QTimer>
#include <algorithm>

#include "help_actions.h"
#include "spherion_version.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

namespace spherion::testing {
namespace {

class KeysTest : public AppTest {
protected:
  void SetUp() override
  {
    AppTest::SetUp();
    fakes.launcher.starts.clear(); // the version check at start-up
  }
};

class EnterTest : public KeysTest, public ::testing::WithParamInterface<std::tuple<const char*, Qt::Key>> {};

TEST_P(EnterTest, EnterInATextFieldPressesStart)
{
  const auto& [name, key] = GetParam();
  QLineEdit* f = field(QLatin1String(name));
  f->setFocus();
  QTest::keyClick(f, key);
  // "start" ran: the fields show the set-up of the default parameters.
  EXPECT_EQ(field("txtDA(0)")->text(), "0.57735");
  EXPECT_EQ(field("txtVA")->text(), "50.000");
  EXPECT_EQ(field("txtAN(2)")->text(), "90.0");
  EXPECT_TRUE(fakes.messages.boxes.empty());
  // An animated run, not a batch run: the trace window is up and its timer runs.
  ASSERT_NE(trace(), nullptr);
  EXPECT_TRUE(trace()->isVisible());
  EXPECT_TRUE(trace()->tmrTrace()->isActive());
  endRun();
}

INSTANTIATE_TEST_SUITE_P(Fields, EnterTest,
                         ::testing::Combine(::testing::Values("txtMA", "txtDB(2)", "txtAC(1)"),
                                            ::testing::Values(Qt::Key_Return, Qt::Key_Enter)));

TEST_F(KeysTest, EnterWithABadValueShowsItsMessage)
{
  type("txtVB", "-3");
  QTest::keyClick(field("txtVB"), Qt::Key_Return);
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_EQ(fakes.messages.boxes[0].text, QString::fromUtf8("Bの速度が不正です。"));
}

TEST(OnlineDocument, AddressIsTheGivenHostAndTheFixedPath)
{
  for (const char* host : {"https://spherion.example.org", "https://spherion.example.org/",
                           "https://spherion.example.org//"})
    EXPECT_EQ(documentAddress(host), "https://spherion.example.org/3collisn.pdf") << host;
  EXPECT_EQ(onlineDocumentUrl(), documentAddress(QString::fromUtf8(version::kDocHost)));
}

// The help text and the document, with the current directory moved to a scratch folder for
// each test.
class HelpTextTest : public KeysTest {
protected:
  void SetUp() override
  {
    KeysTest::SetUp();
    ASSERT_TRUE(scratch.isValid());
    previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(scratch.path()));
    // Keep an installed copy of the program's data out of the picture.
    for (const char* name : {"XDG_DATA_DIRS", "XDG_DATA_HOME"}) {
      saved.emplace_back(name, qgetenv(name));
      qputenv(name, scratch.filePath("nowhere").toLocal8Bit());
    }
  }
  void TearDown() override
  {
    for (const auto& [name, value] : saved)
      value.isNull() ? qunsetenv(name) : qputenv(name, value);
    QDir::setCurrent(previous);
    KeysTest::TearDown();
  }
  void writeHelpFile() { writeFile("spherion.txt"); }
  void writeDocument() { writeFile("3collisn.pdf"); }
  void writeFile(const char* name)
  {
    QFile file(scratch.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("help\n");
  }

  QTemporaryDir scratch;
  QString previous;
  std::vector<std::pair<const char*, QByteArray>> saved;
};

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
  if (!QString::fromUtf8(version::kDocHost).isEmpty())
    GTEST_SKIP() << "this build opens the document on its host";
  QTest::keyClick(button("cmdHelp"), 'h');
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_TRUE(fakes.messages.boxes[0].text.contains("3collisn.pdf"));
  EXPECT_TRUE(fakes.launcher.starts.empty());
  EXPECT_TRUE(fakes.launcher.opened.isEmpty());
  EXPECT_EQ(runButtons(), allRunButtons(true));
}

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
  EXPECT_EQ(fakes.launcher.opened, QStringList{onlineDocumentUrl()});
  EXPECT_TRUE(fakes.messages.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(LowerAndUpper, HelpKeyTest, ::testing::Values('h', 'H'));

TEST_F(HelpTextTest, WhenNothingCanOpenTheDocumentTheUserIsToldAndTheWindowStaysUsable)
{
  writeDocument();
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

TEST_F(KeysTest, OtherKeysOnHelpAndHInATextFieldDoNothing)
{
  fakes.launcher.available = {"hh.exe", "notepad.exe"};
  for (char key : {'g', 'j', 'x', '1', 'q'})
    QTest::keyClick(button("cmdHelp"), key);
  QTest::keyClick(button("cmdHelp"), Qt::Key_F1);
  QTest::keyClick(field("txtMA"), 'h');
  EXPECT_TRUE(fakes.launcher.starts.empty());
  EXPECT_TRUE(fakes.launcher.opened.isEmpty());
  EXPECT_TRUE(fakes.messages.boxes.empty());
  EXPECT_EQ(field("txtMA")->text(), "10.0h");
}

TEST_F(HelpTextTest, NotepadOpensTheFileOfTheCurrentDirectoryByItsName)
{
  writeHelpFile();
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

TEST_F(HelpTextTest, AViewerThatFailsAfterwardsIsReportedInJapaneseAndEnglish)
{
  writeHelpFile();
  click("cmdHelp");
  ASSERT_EQ(fakes.launcher.opened.size(), 1);
  EXPECT_TRUE(fakes.messages.boxes.empty());

  // Without a word from the desktop the box says what failed and nothing more.
  fakes.launcher.failLater(QString());
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_EQ(fakes.messages.boxes[0].text,
            QString::fromUtf8("ヘルプファイルを開けませんでした: %1")
                .arg(fakes.launcher.opened[0]));
  EXPECT_EQ(runButtons(), allRunButtons(true));
}

TEST_F(HelpTextTest, AMissingFileOrViewerIsReportedAndTheWindowStaysUsable)
{
  fakes.launcher.available = {"notepad.exe"};
  click("cmdHelp");
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_TRUE(fakes.messages.boxes[0].text.contains("spherion.txt"));
  EXPECT_TRUE(fakes.launcher.starts.empty());

  writeHelpFile();
  fakes.launcher.available.clear();
  fakes.launcher.urlsOpen = false;
  click("cmdHelp");
  EXPECT_EQ(fakes.messages.boxes.size(), 2u);
  EXPECT_EQ(runButtons(), allRunButtons(true));
}

} // namespace
} // namespace spherion::testing
