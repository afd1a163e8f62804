#pragma once

#include "document_marks.h"

#include <QByteArray>
#include <QString>

namespace spherion::docgen {

// What Qt's PDF writer leaves out and a reader needs to find a way through a manual.
struct PdfStructure {
  QString language; // BCP 47, "en" or "ja"
  QString title;
  DocumentMarks marks;
  qreal dotsPerInch = 72; // of the device the marks were measured on
  qreal pageHeight = 842; // in points
};

// Adds to a PDF the outline of its headings, its links (within the document to the place of a
// heading or figure, out of it to a URL), its language and its title, opened with the outline
// shown and the title in the window. Returns the new PDF, or empty with `error` told.
QByteArray addStructure(const QByteArray& pdf, const PdfStructure& structure, QString& error);

} // namespace spherion::docgen
