#include "command_line.h"

#include <QCommandLineParser>

namespace spherion {

CommandLine parseCommandLine(const QStringList& arguments)
{
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Two elastic spheres in a closed box."));
  const QCommandLineOption help = parser.addHelpOption();
  parser.addPositionalArgument(QStringLiteral("FILE"),
                               QStringLiteral("A scenario file to open at start-up."),
                               QStringLiteral("[FILE]"));

  const QCommandLineOption lang(QStringLiteral("lang"),
                                QStringLiteral("The language of the windows: ja or en "
                                               "(default: the desktop's)."),
                                QStringLiteral("language"));
  parser.addOption(lang);

  CommandLine result;
  const auto usage = [&](const QString& complaint) {
    result.action = CommandLine::Action::Usage;
    result.text = complaint + QLatin1Char('\n') + parser.helpText();
    return result;
  };
  if (!parser.parse(arguments))
    return usage(parser.errorText());
  // --help-all comes with the help option; the toolkit's options are in the manual page.
  if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
    result.action = CommandLine::Action::ShowHelp;
    result.text = parser.helpText();
    return result;
  }
  if (parser.isSet(lang)) {
    result.language = languageFromOption(parser.value(lang));
    if (!result.language)
      return usage(QStringLiteral("--lang takes ja or en."));
  }
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1)
    return usage(QStringLiteral("Only one scenario file can be opened."));
  if (!files.isEmpty())
    result.scenarioPath = files.constFirst();
  return result;
}

} // namespace spherion
