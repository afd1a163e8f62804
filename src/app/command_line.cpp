#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace spherion {

namespace {

// Qt's own texts in the help and its complaints, listed so that the program's translation
// carries them: the system may have no translation of Qt.
[[maybe_unused]] constexpr const char* kParserTexts[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "[options]"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Arguments:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."),
};

QString languages()
{
  return availableLanguages().join(QCoreApplication::translate("CommandLine", " or "));
}

// `unknownOption` tells whether an option the program does not know stood on the line.
CommandLine read(const QStringList& arguments, bool& unknownOption)
{
  QCommandLineParser parser;
  // Whole words after one dash, so that a toolkit option such as -stylesheet is never read
  // as a run of one-letter options with -h among them.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(
      QCoreApplication::translate("CommandLine", "Two elastic spheres in a closed box."));
  const QCommandLineOption help = parser.addHelpOption();
  //: The name of the file argument, as the usage line shows it.
  parser.addPositionalArgument(
      QCoreApplication::translate("CommandLine", "FILE"),
      QCoreApplication::translate("CommandLine", "A scenario file to open at start-up."),
      QCoreApplication::translate("CommandLine", "[FILE]"));

  const QCommandLineOption lang(
      QStringLiteral("lang"),
      QCoreApplication::translate("CommandLine",
                                  "The language of the windows: %1 (default: the desktop's).")
          .arg(languages()),
      //: The value of --lang, as the help shows it: --lang <language>.
      QCoreApplication::translate("CommandLine", "language"));
  parser.addOption(lang);

  CommandLine result;
  const auto usage = [&](const QString& complaint) {
    result.action = CommandLine::Action::Usage;
    result.text = complaint + QLatin1Char('\n') + parser.helpText();
    return result;
  };
  const bool parsed = parser.parse(arguments);
  unknownOption = !parser.unknownOptionNames().isEmpty();
  // Read before help is answered, which speaks that language too.
  if (parser.isSet(lang))
    result.language = languageFromOption(parser.value(lang));
  // --help-all comes with the help option; the toolkit's options are in the manual page.
  if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
    result.action = CommandLine::Action::ShowHelp;
    result.text = parser.helpText();
    return result;
  }
  if (!parsed)
    return usage(parser.errorText());
  if (parser.isSet(lang) && !result.language)
    return usage(QCoreApplication::translate("CommandLine", "--lang takes %1.").arg(languages()));
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1)
    return usage(
        QCoreApplication::translate("CommandLine", "Only one scenario file can be opened."));
  if (!files.isEmpty())
    result.scenarioPath = files.constFirst();
  return result;
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments)
{
  bool unknownOption = false;
  return read(arguments, unknownOption);
}

std::optional<CommandLine> parseBeforeToolkit(const QStringList& arguments)
{
  bool unknownOption = false;
  CommandLine line = read(arguments, unknownOption);
  if (unknownOption && line.action != CommandLine::Action::ShowHelp)
    return std::nullopt;
  return line;
}

} // namespace spherion
