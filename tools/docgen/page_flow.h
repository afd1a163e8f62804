#pragma once

#include <QRectF>

class QPagedPaintDevice;
class QTextBlock;
class QTextDocument;

namespace spherion::docgen {

// The unit of lengths in a text document's formats: pixels at 96 dpi, which the layout scales
// to the device it lays out for.
inline constexpr qreal kLayoutDotsPerInch = 96;

// Where the printed pages of a document lie in its layout, in the device's pixels.
struct PageFlow {
  qreal pageHeight = 0; // one page, margins included: page n spans [n, n + 1) × pageHeight
  qreal margin = 0;     // around the text on every side
  int pageCount = 0;

  int pageAt(qreal layoutY) const;
};

// Lays the document out on the device's pages, 2 cm margins all round, and moves to the next
// page whatever must not be split: a heading with the first line after it, a table with the
// paragraph that leads into it, a code listing, a figure with its caption. A group taller than
// a page is left to split where it falls.
PageFlow layOutPages(QTextDocument& doc, QPagedPaintDevice& device);

// Where a block's text layout sits in the document, table cells and frames included.
QPointF layoutOrigin(const QTextBlock& block);
// The pages as printed: laid out, the table of contents numbered, and laid out again.
PageFlow layOutManual(QTextDocument& doc, QPagedPaintDevice& device);

// The top of a block's first line in the layout and the bottom of its last one.
qreal blockTop(const QTextBlock& block);
qreal blockBottom(const QTextBlock& block);

} // namespace spherion::docgen
