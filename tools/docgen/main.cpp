// spherion-docgen: prints a Markdown manual with its SVG and PNG figures to a PDF file,
// with Qt's own text layout and PDF writer, so the build needs no TeX and no display.
#include "document_marks.h"
#include "manual_document.h"
#include "page_flow.h"
#include "page_printer.h"
#include "pdf_structure.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

#include <cstdio>

namespace {

// The command line as parsed: the two positional paths, the language code, the scenario folder and
// URL, the label table path, and any extra picture folders.
struct Options {
  QString source;
  QString output;
  QString language;
  spherion::docgen::ScenarioLinks scenarios;
  QString figureLabels;
  QStringList pictureFolders;
};

// Lays the pages out, numbers the table of contents and prints; then adds what Qt's writer
// cannot: outline, links and language.
QByteArray printedPdf(QTextDocument& doc, const Options& options, QString& error)
{
  // The PDF is printed into memory first, because the outline, links and language are added to its
  // bytes before anything is written to disk.
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  spherion::docgen::PdfStructure structure;
  {
    QPdfWriter writer(&buffer);
    spherion::docgen::setUpPrinter(writer);
    structure.title = spherion::docgen::documentTitle(doc);
    writer.setTitle(structure.title);
    writer.setCreator(QStringLiteral("spherion-docgen"));
    // Layout must come first: the marks and the printed pages both depend on the page flow it
    // returns.
    const spherion::docgen::PageFlow flow = spherion::docgen::layOutManual(doc, writer);
    structure.marks = spherion::docgen::collectMarks(doc, flow);
    // Marks are measured in device pixels and PDF pages in points, so the resolution and page
    // height travel along for the conversion.
    structure.dotsPerInch = writer.resolution();
    structure.pageHeight = writer.pageLayout().fullRectPoints().height();
    spherion::docgen::printPages(doc, writer, flow);
  }
  structure.language = options.language;
  return spherion::docgen::addStructure(buffer.data(), structure, error);
}

// Writes under a temporary name and renames at the end, so a failed run leaves no half PDF.
QString writeFile(const QByteArray& bytes, const QString& path)
{
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
    return QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
  return {};
}

} // namespace

int main(int argc, char* argv[])
{
  // Fonts and the PDF writer need a GUI application, not a screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Prints a Markdown manual to PDF."));
  parser.addHelpOption();
  const QCommandLineOption language(QStringLiteral("language"),
                                    QStringLiteral("the document's language (default: en)"),
                                    QStringLiteral("code"), QStringLiteral("en"));
  const QCommandLineOption scenarios(
      QStringLiteral("scenarios"),
      QStringLiteral("the folder of the scenario files whose names are to be links"),
      QStringLiteral("folder"));
  const QCommandLineOption scenariosUrl(
      QStringLiteral("scenarios-url"),
      QStringLiteral("where the links lead: the URL of the installed scenario files"),
      QStringLiteral("url"));
  const QCommandLineOption figureLabels(
      QStringLiteral("figure-labels"),
      QStringLiteral("a table of the figures' labels and their translations"),
      QStringLiteral("file"));
  const QCommandLineOption pictures(
      QStringLiteral("pictures"),
      QStringLiteral("a further folder of pictures, such as the typeset formulas"),
      QStringLiteral("folder"));
  parser.addOption(language);
  parser.addOption(figureLabels);
  parser.addOption(pictures);
  parser.addOption(scenarios);
  parser.addOption(scenariosUrl);
  parser.addPositionalArgument(QStringLiteral("source"), QStringLiteral("the Markdown file"));
  parser.addPositionalArgument(QStringLiteral("output"), QStringLiteral("the PDF to write"));
  parser.process(app);
  const QStringList arguments = parser.positionalArguments();
  // A wrong number of positional arguments prints the help and exits with 64, the conventional
  // status for a usage error.
  if (arguments.size() != 2) {
    std::fputs(qPrintable(parser.helpText()), stderr);
    return 64;
  }
  const Options options{arguments[0],
                        arguments[1],
                        parser.value(language),
                        {parser.value(scenarios), parser.value(scenariosUrl)},
                        parser.value(figureLabels),
                        parser.values(pictures)};

  QTextDocument doc;
  // The figure labels start empty and are filled only when a table is given.
  spherion::docgen::ManualInputs inputs{options.scenarios, {}, options.pictureFolders};
  QString error;
  // Each step runs only while no error has occurred, so the first failure is the one reported and
  // no PDF is written after it.
  if (!options.figureLabels.isEmpty())
    error = spherion::docgen::readFigureLabels(options.figureLabels, inputs.figureLabels);
  if (error.isEmpty())
    error = spherion::docgen::buildManual(doc, options.source,
                                          spherion::docgen::printStyle(options.language), inputs);
  QByteArray pdf;
  if (error.isEmpty())
    pdf = printedPdf(doc, options, error);
  if (error.isEmpty())
    error = writeFile(pdf, options.output);
  if (!error.isEmpty()) {
    // Any error, from reading the labels through to writing the file, gives exit status 1.
    std::fprintf(stderr, "spherion-docgen: %s\n", qPrintable(error));
    return 1;
  }
  return 0;
}
