#include "command_line.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <optional>

namespace spherion::testing {
namespace {

using Action = CommandLine::Action;

struct ArgumentsCase {
  QStringList arguments; // after the program's name
  Action action;
  std::optional<QString> scenario;
  const char* textHas; // in the help or the complaint
};

TEST(CommandLine, ReadsOneScenarioFileOrSaysWhatIsWrong)
{
  const ArgumentsCase cases[] = {
      {{}, Action::Run, std::nullopt, ""},
      {{"data/run.json"}, Action::Run, QStringLiteral("data/run.json"), ""},
      {{"--", "-odd.json"}, Action::Run, QStringLiteral("-odd.json"), ""},
      {{"--help"}, Action::ShowHelp, std::nullopt, "FILE"},
      {{"--help-all"}, Action::ShowHelp, std::nullopt, "FILE"},
      {{"a.json", "b.json"}, Action::Usage, std::nullopt, "Only one scenario file"},
      {{"--no-such-option"}, Action::Usage, std::nullopt, "no-such-option"},
      {{"--lang", "fr"}, Action::Usage, std::nullopt, "--lang takes en or ja"},
      {{"--lang"}, Action::Usage, std::nullopt, "lang"},
      {{"--help"}, Action::ShowHelp, std::nullopt, "--lang <language>"},
  };
  for (const ArgumentsCase& c : cases) {
    const QString shown = c.arguments.join(QLatin1Char(' '));
    const CommandLine line =
        parseCommandLine(QStringList{QStringLiteral("spherion")} + c.arguments);
    EXPECT_EQ(line.action, c.action) << shown.toStdString();
    EXPECT_EQ(line.scenarioPath, c.scenario) << shown.toStdString();
    EXPECT_TRUE(line.text.contains(QLatin1String(c.textHas))) << shown.toStdString();
  }
}

TEST(CommandLine, LangPicksTheLanguageBesideAFile)
{
  const CommandLine en = parseCommandLine({"spherion", "--lang", "en", "run.json"});
  EXPECT_EQ(en.action, Action::Run);
  EXPECT_EQ(en.language, ProgramLanguage::English);
  EXPECT_EQ(en.scenarioPath, QStringLiteral("run.json"));
  EXPECT_EQ(parseCommandLine({"spherion", "--lang=ja"}).language, ProgramLanguage::Japanese);
  EXPECT_EQ(parseCommandLine({"spherion"}).language, std::nullopt);
}

// Before the toolkit takes its options away, the line is answered only where they cannot
// change the answer; help wins whatever else is there.
TEST(CommandLine, HelpAndMisuseAreReadBeforeTheToolkitsOptionsAreTakenAway)
{
  struct EarlyCase {
    QStringList arguments;
    std::optional<Action> action; // none: left to the toolkit
  };
  const EarlyCase cases[] = {
      {{}, Action::Run},
      {{"run.json"}, Action::Run},
      {{"--help"}, Action::ShowHelp},
      {{"-h"}, Action::ShowHelp},
      {{"-platform", "xcb", "--help"}, Action::ShowHelp},
      {{"--help", "-style", "fusion"}, Action::ShowHelp},
      {{"a.json", "b.json"}, Action::Usage},
      {{"--lang", "fr"}, Action::Usage},
      {{"-style", "fusion"}, std::nullopt},
      {{"-platform", "offscreen", "a.json", "b.json"}, std::nullopt},
      // One word after one dash, not -s -t -y -l -e -s -h...: no help hides in it.
      {{"-stylesheet", "x.qss"}, std::nullopt},
      {{"--", "--help"}, Action::Run},
  };
  for (const EarlyCase& c : cases) {
    const QString shown = c.arguments.join(QLatin1Char(' '));
    const std::optional<CommandLine> line =
        parseBeforeToolkit(QStringList{QStringLiteral("spherion")} + c.arguments);
    ASSERT_EQ(line.has_value(), c.action.has_value()) << shown.toStdString();
    if (line) {
      EXPECT_EQ(line->action, *c.action) << shown.toStdString();
    }
  }
}

struct Ran {
  int status;
  QString out, err;
};

// Without a display, on `platform` (none: the desktop's default), in the locale (none: the
// test's own).
Ran runProgram(const QStringList& arguments, const QString& platform = QStringLiteral("offscreen"),
               const QString& locale = {})
{
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  if (!locale.isEmpty()) {
    environment.remove(QStringLiteral("LC_MESSAGES"));
    environment.remove(QStringLiteral("LANG"));
    environment.insert(QStringLiteral("LC_ALL"), locale);
  }
  environment.remove(QStringLiteral("DISPLAY"));
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  if (platform.isEmpty())
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
  else
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(SPHERION_PROGRAM), arguments);
  if (!program.waitForFinished(60000) || program.exitStatus() != QProcess::NormalExit)
    return {-1, {}, program.errorString()};
  return {program.exitCode(), QString::fromLocal8Bit(program.readAllStandardOutput()),
          QString::fromLocal8Bit(program.readAllStandardError())};
}

// The built program ends before any window when it is only asked for help or misused.
TEST(CommandLine, TheProgramAnswersHelpAndMisuseWithoutAWindow)
{
  const Ran help = runProgram({QStringLiteral("--help")});
  EXPECT_EQ(help.status, 0) << help.err.toStdString();
  EXPECT_TRUE(help.out.contains(QLatin1String("[FILE]"))) << help.out.toStdString();

  const Ran twoFiles = runProgram({QStringLiteral("a.json"), QStringLiteral("b.json")});
  EXPECT_EQ(twoFiles.status, 2);
  EXPECT_TRUE(twoFiles.out.isEmpty());
  EXPECT_TRUE(twoFiles.err.contains(QLatin1String("Only one scenario file")))
      << twoFiles.err.toStdString();
}

// Help and misuse are told in the language the line asks for, else the desktop's, the
// toolkit's own words of the help included; only names are left as they are.
TEST(CommandLine, HelpAndMisuseAreToldInTheUsersLanguage)
{
  const QString offscreen = QStringLiteral("offscreen");
  const QString japanese = QStringLiteral("ja_JP.UTF-8");
  const QString english = QStringLiteral("en_US.UTF-8");

  const Ran help = runProgram({QStringLiteral("--lang"), QStringLiteral("ja"), "--help"});
  EXPECT_EQ(help.status, 0) << help.err.toStdString();
  for (const char* shown :
       {"使い方: ", " [オプション] [ファイル]\n", "起動時に開くシナリオファイル。", "--lang <言語>",
        "コマンドラインオプションの説明を表示します。"})
    EXPECT_TRUE(help.out.contains(QString::fromUtf8(shown))) << shown << "\n"
                                                             << help.out.toStdString();
  QString left = help.out;
  left.remove(
      QRegularExpression(QStringLiteral("\\S*/\\S+|--?[a-z-]+|spherion|Qt|\\ben\\b|\\bja\\b")));
  EXPECT_FALSE(left.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}"))))
      << help.out.toStdString();

  struct Case {
    QStringList arguments;
    QString locale;
    const char* complaint;
  };
  const Case cases[] = {
      {{"a.json", "b.json"}, japanese, "開けるシナリオファイルは 1 つだけです。"},
      {{"--lang", "en", "a.json", "b.json"}, japanese, "Only one scenario file can be opened."},
      {{"--lang", "ja", "a.json", "b.json"}, english, "開けるシナリオファイルは 1 つだけです。"},
      {{"--lang", "fr"}, japanese, "--lang には en または ja を指定します。"},
      {{"--lang", "fr"}, english, "--lang takes en or ja."},
      {{"--nope"}, japanese, "'nope' というオプションはありません。\n使い方: "},
  };
  for (const Case& c : cases) {
    const Ran run = runProgram(c.arguments, offscreen, c.locale);
    EXPECT_EQ(run.status, 2) << c.complaint;
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.complaint))) << c.complaint << "\n"
                                                                  << run.err.toStdString();
  }
}

// A pipe named on the command line would hold the program before its first window, for as long
// as no one writes to it. The built program refuses it at once: its message box is up, and the
// terminal hears of it too. Should the program wait again, the line never comes and the test
// fails when its minute is up.
TEST(CommandLine, TheProgramRefusesAPipeWithoutWaitingForIt)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString pipe = dir.filePath(QStringLiteral("f.json"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  program.setProcessEnvironment(environment);
  program.setReadChannel(QProcess::StandardError);
  program.start(QStringLiteral(SPHERION_PROGRAM),
                {QStringLiteral("--lang"), QStringLiteral("en"), pipe});
  ASSERT_TRUE(program.waitForStarted(60000)) << program.errorString().toStdString();
  const QString expected = QStringLiteral("spherion: %1: not a regular file").arg(pipe);
  QString said;
  const QDeadlineTimer minute(60000);
  while (!said.contains(expected) && !minute.hasExpired() && program.state() == QProcess::Running)
    if (program.waitForReadyRead(static_cast<int>(minute.remainingTime())))
      said += QString::fromLocal8Bit(program.readAllStandardError());
  EXPECT_TRUE(said.contains(expected)) << said.toStdString();
  // Still running: the window and its message stay up.
  EXPECT_EQ(program.state(), QProcess::Running);
  program.kill();
  program.waitForFinished(60000);
}

// As the manual page says, the usage prints where no window system can be reached, with the
// desktop's platform and no display; so does a complaint about the command line.
TEST(CommandLine, TheProgramAnswersHelpAndMisuseWithNoDisplay)
{
  for (const QString& platform : {QStringLiteral("xcb"), QString()}) {
    SCOPED_TRACE(platform.toStdString());
    for (const QString& asked : {QStringLiteral("--help"), QStringLiteral("-h")}) {
      const Ran help = runProgram({asked}, platform);
      EXPECT_EQ(help.status, 0) << help.err.toStdString();
      EXPECT_TRUE(help.out.contains(QLatin1String("[FILE]"))) << help.out.toStdString();
      EXPECT_TRUE(help.out.contains(QLatin1String("spherion"))) << help.out.toStdString();
    }
    const Ran withQtOption = runProgram({"-style", "fusion", "--help"}, platform);
    EXPECT_EQ(withQtOption.status, 0) << withQtOption.err.toStdString();
    EXPECT_TRUE(withQtOption.out.contains(QLatin1String("--lang")))
        << withQtOption.out.toStdString();

    const Ran wrongLanguage = runProgram({"--lang", "fr"}, platform);
    EXPECT_EQ(wrongLanguage.status, 2);
    EXPECT_TRUE(wrongLanguage.err.contains(QLatin1String("--lang takes en or ja")))
        << wrongLanguage.err.toStdString();
  }
}

} // namespace
} // namespace spherion::testing
