/*
 * Builds each manual edition in its language's print style, with the build's formula pictures,
 * lays it out with a PDF writer that writes into memory, and keeps the result for the rest of the
 * test program.
 */
#include "printed_edition.h"

#include "page_printer.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace spherion::docgen {

ManualInputs withBuiltFormulas()
{
  ManualInputs inputs;
  inputs.pictureFolders = {QStringLiteral(SPHERION_MANUAL_PICTURES)};
  return inputs;
}

PrintedEdition::PrintedEdition(const Edition& edition)
    : style(printStyle(QString::fromUtf8(edition.language)))
{
  const QString error =
      buildManual(doc, QString::fromUtf8(edition.markdown), style, withBuiltFormulas());
  EXPECT_TRUE(error.isEmpty()) << error.toStdString();
  pdf.open(QIODevice::WriteOnly);
  setUpPrinter(writer);
  flow = layOutManual(doc, writer);
}

PrintedEdition& printedEdition(const Edition& edition)
{
  // Never freed: a document destroyed after the application would reach for its fonts.
  static auto* laidOut = new std::map<std::string, PrintedEdition*>;
  // Keyed by language, so each edition has its own entry; the first call builds it, and later
  // calls return the same object.
  PrintedEdition*& printed = (*laidOut)[edition.language];
  if (!printed)
    printed = new PrintedEdition(edition);
  return *printed;
}

} // namespace spherion::docgen
