#include "command_line.h"

#include <QCommandLineParser>

namespace spherion {

namespace {

// `unknownOption` tells whether an option the program does not know stood on the line.
CommandLine read(const QStringList& arguments, bool& unknownOption)
{
  QCommandLineParser parser;
  // Whole words after one dash, so that a toolkit option such as -stylesheet is never read
  // as a run of one-letter options with -h among them.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(QStringLiteral("Two elastic spheres in a closed box."));
  const QCommandLineOption help = parser.addHelpOption();
  parser.addPositionalArgument(QStringLiteral("FILE"),
                               QStringLiteral("A scenario file to open at start-up."),
                               QStringLiteral("[FILE]"));

  const QCommandLineOption lang(QStringLiteral("lang"),
                                QStringLiteral("The language of the windows: %1 "
                                               "(default: the desktop's).")
                                    .arg(availableLanguages().join(QStringLiteral(" or "))),
                                QStringLiteral("language"));
  parser.addOption(lang);

  CommandLine result;
  const auto usage = [&](const QString& complaint) {
    result.action = CommandLine::Action::Usage;
    result.text = complaint + QLatin1Char('\n') + parser.helpText();
    return result;
  };
  const bool parsed = parser.parse(arguments);
  unknownOption = !parser.unknownOptionNames().isEmpty();
  // --help-all comes with the help option; the toolkit's options are in the manual page.
  if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
    result.action = CommandLine::Action::ShowHelp;
    result.text = parser.helpText();
    return result;
  }
  if (!parsed)
    return usage(parser.errorText());
  if (parser.isSet(lang)) {
    result.language = languageFromOption(parser.value(lang));
    if (!result.language)
      return usage(QStringLiteral("--lang takes %1.")
                       .arg(availableLanguages().join(QStringLiteral(" or "))));
  }
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1)
    return usage(QStringLiteral("Only one scenario file can be opened."));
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
