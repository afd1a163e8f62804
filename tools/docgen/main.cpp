// spherion-docgen: prints a Markdown manual with its SVG and PNG figures to a PDF file,
// with Qt's own text layout and PDF writer, so the build needs no TeX and no display.
#include "manual_document.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

#include <cstdio>

namespace {

constexpr int kPdfResolution = 600;

// Writes under a temporary name and renames at the end, so a failed run leaves no half PDF.
QString writePdf(QTextDocument& doc, const QString& path)
{
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly))
    return QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
  {
    QPdfWriter writer(&file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(kPdfResolution);
    writer.setTitle(spherion::docgen::documentTitle(doc));
    writer.setCreator(QStringLiteral("spherion-docgen"));
    doc.print(&writer);
  }
  if (!file.commit())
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
  parser.addPositionalArgument(QStringLiteral("source"), QStringLiteral("the Markdown file"));
  parser.addPositionalArgument(QStringLiteral("output"), QStringLiteral("the PDF to write"));
  parser.process(app);
  const QStringList arguments = parser.positionalArguments();
  if (arguments.size() != 2) {
    std::fputs(qPrintable(parser.helpText()), stderr);
    return 64;
  }

  QTextDocument doc;
  QString error = spherion::docgen::buildManual(doc, arguments[0], {});
  if (error.isEmpty())
    error = writePdf(doc, arguments[1]);
  if (!error.isEmpty()) {
    std::fprintf(stderr, "spherion-docgen: %s\n", qPrintable(error));
    return 1;
  }
  return 0;
}
