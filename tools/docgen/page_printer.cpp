/*
 * Sets a PDF writer to margin-free A4 pages and paints a document already laid out on that device.
 * printPages reads page height, margin and count from the PageFlow of layOutPages, so it must
 * follow layout on the same device; each page is a band of one tall layout, shifted up and
 * clipped, with its number drawn after the clip is lifted.
 */
#include "page_printer.h"

#include "page_flow.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

namespace spherion::docgen {

namespace {

constexpr int kPdfResolution = 600;

} // namespace

void setUpPrinter(QPdfWriter& writer)
{
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
  writer.setResolution(kPdfResolution);
}

void printPages(QTextDocument& doc, QPagedPaintDevice& device, const PageFlow& flow)
{
  QPainter painter(&device);
  painter.setRenderHint(QPainter::LosslessImageRendering);
  const qreal width = device.width();
  const QFont numberFont(doc.defaultFont(), &device);
  const QFontMetricsF numberMetrics(numberFont, &device);
  // Below the text, in the bottom margin, where a printed book has it.
  const qreal numberBaseline =
      flow.pageHeight - flow.margin + numberMetrics.ascent() + 5.0 * device.logicalDpiY() / 72.0;
  for (int page = 0; page < flow.pageCount; ++page) {
    if (page > 0)
      device.newPage();
    // Page n is the layout band from n × pageHeight to (n + 1) × pageHeight; translating by its
    // top draws it at the device's origin.
    const QRectF view(0, page * flow.pageHeight, width, flow.pageHeight);
    painter.save();
    painter.translate(0, -view.top());
    painter.setClipRect(view);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = view;
    context.palette.setColor(QPalette::Text, Qt::black);
    doc.documentLayout()->draw(&painter, context);
    painter.restore();
    const QString number = QString::number(page + 1);
    painter.setFont(numberFont);
    painter.drawText(
        QPointF(width - flow.margin - numberMetrics.horizontalAdvance(number), numberBaseline),
        number);
  }
}

} // namespace spherion::docgen
