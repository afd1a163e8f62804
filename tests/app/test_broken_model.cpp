/*
 * Starts the program in a temporary current directory whose planets2.csv is written from each
 * case's contents. Start-up must fail with exactly one error box naming that file, with every
 * top-level window hidden and the quit callback never called. The two-line box text is checked in
 * Japanese for leftover Latin words and in English against each case's first line. An empty fake
 * tool, alone on PATH, must show one recorded launch.
 */
#include "app_fixture.h"

#include "program_language.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace spherion::testing {
namespace {

struct BrokenModel {
  const char* label;
  const char* contents;
  const char* japanese; // the message's first line
  const char* english;  // and in English
};

void PrintTo(const BrokenModel& m, std::ostream* os)
{
  *os << m.label;
}

// Start-up in a current directory whose planets2.csv, found before the shipped model,
// cannot be used.
class BrokenModelTest : public ::testing::TestWithParam<BrokenModel> {
protected:
  void SetUp() override
  {
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("planets2.csv")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().contents);
    file.close();
    previous = QDir::currentPath();
    // The previous directory is kept so TearDown can return to it; the current one must change
    // because that is where start-up finds this file.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    // A version-check tool on the search path.
    ASSERT_TRUE(toolDir.isValid());
    QFile tool(toolDir.filePath(QStringLiteral("revscan.exe")));
    ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
    tool.close();
    // Owner read and execute rights make the empty file count as a program, and PATH is then
    // replaced, not extended, so only this directory is searched.
    ASSERT_TRUE(tool.setPermissions(QFile::ReadOwner | QFile::ExeOwner));
    savedPath = qgetenv("PATH");
    qputenv("PATH", toolDir.path().toLocal8Bit());
  }

  void TearDown() override
  {
    // TearDown undoes SetUp in reverse: the application goes first, deferred deletions are flushed
    // without an event loop, then PATH and the directory are restored.
    app.reset();
    removeLanguage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qputenv("PATH", savedPath);
    QDir::setCurrent(previous);
  }

  QTemporaryDir dir, toolDir;
  QString previous;
  QByteArray savedPath;
  FakeDesktop fakes;
  int quits = 0;
  std::unique_ptr<Application> app;
};

TEST_P(BrokenModelTest, StartUpStopsWithOneMessageNamingTheFileAndNoWindow)
{
  ASSERT_TRUE(installLanguage(*QCoreApplication::instance(), ProgramLanguage::Japanese));
  app = std::make_unique<Application>(fakes.desktop(), [this] { ++quits; });
  EXPECT_FALSE(app->start());

  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  const FakeMessages::Box& box = fakes.messages.boxes[0];
  EXPECT_TRUE(box.error);
  EXPECT_EQ(box.title, "error");
  EXPECT_TRUE(box.text.contains("planets2.csv")) << box.text.toStdString();
  // The fault and its place, then the detail, both in Japanese: no English word is left
  // once what the file holds, quoted, is taken out.
  const QStringList lines = box.text.split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 2) << box.text.toStdString();
  EXPECT_EQ(lines[0], QString::fromUtf8(GetParam().japanese));
  QString detail = lines[1];
  // Quoted parts such as the file name are cut first, so only the program's own words are tested
  // for runs of two or more Latin letters.
  detail.remove(QRegularExpression(QStringLiteral("\"[^\"]*\"")));
  EXPECT_FALSE(detail.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}"))))
      << lines[1].toStdString();
  // U+3002 is the ideographic full stop that ends a Japanese sentence.
  EXPECT_TRUE(lines[1].endsWith(QChar(0x3002))) << lines[1].toStdString();

  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
  EXPECT_FALSE(app->configWindow()->isVisible());
  // The version check was started before the model was read.
  ASSERT_EQ(fakes.launcher.starts.size(), 1u);
  EXPECT_EQ(fakes.launcher.starts[0].program, toolDir.filePath(QStringLiteral("revscan.exe")));
  EXPECT_EQ(quits, 0);
}

TEST_P(BrokenModelTest, InEnglishTheMessageIsTheFaultThenTheDetail)
{
  ASSERT_TRUE(installLanguage(*QCoreApplication::instance(), ProgramLanguage::English));
  app = std::make_unique<Application>(fakes.desktop(), [this] { ++quits; });
  EXPECT_FALSE(app->start());
  removeLanguage();

  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  const QStringList lines = fakes.messages.boxes[0].text.split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 2) << fakes.messages.boxes[0].text.toStdString();
  EXPECT_EQ(lines[0], QString::fromUtf8(GetParam().english));
  EXPECT_TRUE(lines[1].endsWith(QLatin1Char('.'))) << lines[1].toStdString();
}

const BrokenModel kBrokenModels[] = {
    {"EndsBeforeItsCounts", "3,0,0\n0,100,0\n",
     "モデルファイル \"planets2.csv\" が途中で終わっています。",
     "The model file \"planets2.csv\" ends too early."},
    {"NotANumber", "1,0,0\nzero,100,0\n",
     "モデルファイル \"planets2.csv\" の2行目1番目の値が不正です。",
     "The model file \"planets2.csv\" cannot be loaded: line 2, field 1 is wrong."},
    {"CountAboveCapacity", "20001,0,0\n",
     "モデルファイル \"planets2.csv\" の1行目1番目の値が不正です。",
     "The model file \"planets2.csv\" cannot be loaded: line 1, field 1 is wrong."},
};

INSTANTIATE_TEST_SUITE_P(Files, BrokenModelTest, ::testing::ValuesIn(kBrokenModels),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace
} // namespace spherion::testing
