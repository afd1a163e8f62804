#pragma once

class QPagedPaintDevice;
class QPdfWriter;
class QTextDocument;

namespace spherion::docgen {

struct PageFlow;

// A4 at 600 dpi, with no margins of the writer's own: the page flow sets the margins.
void setUpPrinter(QPdfWriter& writer);

// Paints a document laid out by layOutPages() page by page, its number at the foot of each.
// Pictures go in losslessly: a PDF writer would otherwise store screenshots as JPEG, whose
// blur shows around every letter of a window.
void printPages(QTextDocument& doc, QPagedPaintDevice& device, const PageFlow& flow);

} // namespace spherion::docgen
