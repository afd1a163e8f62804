// Both editions laid out on A4 pages as docgen prints them: no heading is left at the foot of
// a page without the text it heads, no table or code listing short enough for one page is
// split over two or has a header row taller than its text, and no line of code runs out of its
// grey block.
#include "printed_edition.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace spherion::docgen {
namespace {

struct Pages {
  QStringList lonelyHeadings;
  QStringList splitTables;
  QStringList tallHeaderRows;
  QStringList splitListings;
  QStringList overlongCodeLines;
  int headings = 0;
  int tables = 0;
  int listings = 0;
};

bool isCodeLine(const QTextBlock& block)
{
  return block.isValid() && block.blockFormat().hasProperty(QTextFormat::BlockCodeFence);
}

QString where(const QTextBlock& block, const PageFlow& flow)
{
  return QStringLiteral("p.%1 %2").arg(flow.pageAt(blockTop(block)) + 1).arg(block.text());
}

// The height of a row less that of the tallest text in it: empty paragraphs count as room.
qreal padding(const QTextTable& table, int row)
{
  const auto top = [&](int r) {
    return blockTop(table.cellAt(r, 0).firstCursorPosition().block());
  };
  qreal text = 0;
  for (int column = 0; column < table.columns(); ++column) {
    const QTextTableCell cell = table.cellAt(row, column);
    std::optional<qreal> from, to;
    for (auto it = cell.begin(); !it.atEnd(); ++it) {
      const QTextBlock block = it.currentBlock();
      if (block.text().isEmpty())
        continue;
      from = from.value_or(blockTop(block));
      to = blockBottom(block);
    }
    if (from)
      text = std::max(text, *to - *from);
  }
  return top(row + 1) - top(row) - text;
}

void collectTables(QTextFrame* frame, std::vector<QTextTable*>& tables)
{
  for (QTextFrame* child : frame->childFrames()) {
    if (auto* table = qobject_cast<QTextTable*>(child))
      tables.push_back(table);
    collectTables(child, tables);
  }
}

std::vector<QTextTable*> tablesIn(const QTextDocument& doc)
{
  std::vector<QTextTable*> tables;
  collectTables(doc.rootFrame(), tables);
  return tables;
}

// How tall each table is unbroken: laid out on one page as long as many, where no page foot
// cuts it and no header row repeats. A table split over two pages measures more than that.
std::vector<qreal> unbrokenHeights(PrintedEdition& printed)
{
  const std::unique_ptr<QTextDocument> copy(printed.doc.clone());
  copy->documentLayout()->setPaintDevice(&printed.writer);
  copy->setPageSize(QSizeF(printed.doc.pageSize().width(), 20 * printed.flow.pageHeight));
  std::vector<qreal> heights;
  for (QTextTable* table : tablesIn(*copy))
    heights.push_back(copy->documentLayout()->frameBoundingRect(table).height());
  return heights;
}

void checkTables(PrintedEdition& printed, Pages& pages)
{
  const PageFlow& flow = printed.flow;
  const qreal body = flow.pageHeight - 2 * flow.margin;
  const std::vector<qreal> heights = unbrokenHeights(printed);
  const std::vector<QTextTable*> tables = tablesIn(printed.doc);
  ASSERT_EQ(tables.size(), heights.size());
  for (std::size_t i = 0; i < tables.size(); ++i) {
    const QTextTable& table = *tables[i];
    ++pages.tables;
    const QTextBlock first = table.firstCursorPosition().block();
    const QTextBlock last = table.lastCursorPosition().block();
    if (flow.pageAt(blockTop(first)) != flow.pageAt(blockBottom(last)) && heights[i] < body)
      pages.splitTables.append(where(first, flow));
    // A row is as tall as its text and the cell padding, the header row like the others.
    if (table.rows() >= 3 && padding(table, 0) > padding(table, 1) + 10)
      pages.tallHeaderRows.append(where(first, flow));
  }
}

Pages laidOut(const Edition& edition)
{
  PrintedEdition& printed = printedEdition(edition);
  const QTextDocument& doc = printed.doc;
  const PageFlow& flow = printed.flow;
  EXPECT_GT(flow.pageCount, 10);
  EXPECT_LT(flow.pageCount, 40) << "the text was laid out too narrow";
  Pages pages;
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    QTextBlock next = block.next();
    while (next.isValid() && next.layout()->lineCount() == 0)
      next = next.next();
    if (block.blockFormat().headingLevel() > 0 && next.isValid()) {
      ++pages.headings;
      const QTextLine firstLine = next.layout()->lineAt(0);
      const qreal firstLineBottom = layoutOrigin(next).y() + firstLine.y() + firstLine.height();
      if (flow.pageAt(blockTop(block)) != flow.pageAt(firstLineBottom))
        pages.lonelyHeadings.append(where(block, flow));
    }
    if (isCodeLine(block) && !isCodeLine(block.previous())) {
      ++pages.listings;
      QTextBlock last = block;
      while (isCodeLine(last.next()))
        last = last.next();
      if (flow.pageAt(blockTop(block)) != flow.pageAt(blockBottom(last)))
        pages.splitListings.append(where(block, flow));
    }
    if (isCodeLine(block)) {
      // The grey background spans the text width less the block's margins.
      const qreal scale = printed.writer.logicalDpiX() / kLayoutDotsPerInch;
      const qreal room =
          doc.pageSize().width() - 2 * doc.rootFrame()->frameFormat().leftMargin() * scale -
          (block.blockFormat().leftMargin() + block.blockFormat().rightMargin()) * scale;
      for (int i = 0; i < block.layout()->lineCount(); ++i) {
        if (block.layout()->lineAt(i).naturalTextWidth() > room)
          pages.overlongCodeLines.append(block.text());
      }
    }
  }
  checkTables(printed, pages);
  return pages;
}

TEST(PrintedPages, NoHeadingEndsAPageAndNoTableListingOrCodeLineIsCut)
{
  for (const Edition& edition : kEditions) {
    SCOPED_TRACE(edition.markdown);
    const Pages pages = laidOut(edition);
    EXPECT_GT(pages.headings, 25);
    EXPECT_GT(pages.tables, 10);
    EXPECT_GT(pages.listings, 10);
    EXPECT_TRUE(pages.lonelyHeadings.isEmpty()) << pages.lonelyHeadings.join(u'\n').toStdString();
    EXPECT_TRUE(pages.splitTables.isEmpty()) << pages.splitTables.join(u'\n').toStdString();
    EXPECT_TRUE(pages.tallHeaderRows.isEmpty()) << pages.tallHeaderRows.join(u'\n').toStdString();
    EXPECT_TRUE(pages.splitListings.isEmpty()) << pages.splitListings.join(u'\n').toStdString();
    EXPECT_TRUE(pages.overlongCodeLines.isEmpty())
        << pages.overlongCodeLines.join(u'\n').toStdString();
  }
}

} // namespace
} // namespace spherion::docgen
