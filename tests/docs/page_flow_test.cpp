// Tables around a page foot as docgen lays them out: one that fits on a page moves whole to the
// next, however near the foot it starts; one taller than a page starts where it falls and
// splits between rows.
#include "printed_edition.h"

#include "page_printer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <gtest/gtest.h>

namespace spherion::docgen {
namespace {

// A section whose table, led in by a paragraph, follows `filler` paragraphs of text.
QString manual(int filler, int rows)
{
  QString text = QStringLiteral("# Title\n\n");
  for (int i = 0; i < filler; ++i)
    text += QStringLiteral("Some text that fills the page, line by line, paragraph %1.\n\n").arg(i);
  text += QStringLiteral("## Terms\n\nThe terms, one to a row:\n\n| Term | Meaning |\n|---|---|\n");
  for (int i = 0; i < rows; ++i)
    text += QStringLiteral("| term %1 | what term %1 means |\n").arg(i);
  return text + QStringLiteral("\nThe end.\n");
}

struct Placed {
  int firstPage;
  int lastPage;
  int leadInPage;
  int textBeforePage; // of the paragraph before the section
  int cutRows = 0;
};

Placed placeTable(int filler, int rows)
{
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("terms.md"));
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(manual(filler, rows).toUtf8());
  file.close();
  QTextDocument doc;
  EXPECT_EQ(buildManual(doc, path, {}).toStdString(), "");
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  QPdfWriter writer(&pdf);
  setUpPrinter(writer);
  const PageFlow flow = layOutPages(doc, writer);
  const auto* table = qobject_cast<QTextTable*>(doc.rootFrame()->childFrames().value(0));
  EXPECT_NE(table, nullptr);
  if (!table)
    return {};
  const QTextBlock first = table->firstCursorPosition().block();
  QTextBlock leadIn = first.previous();
  while (leadIn.layout()->lineCount() == 0)
    leadIn = leadIn.previous();
  QTextBlock before = leadIn.previous();
  while (before.blockFormat().headingLevel() == 0)
    before = before.previous();
  before = before.previous();
  Placed placed{flow.pageAt(blockTop(first)),
                flow.pageAt(blockBottom(table->lastCursorPosition().block())),
                flow.pageAt(blockTop(leadIn)), flow.pageAt(blockBottom(before))};
  for (int row = 0; row < table->rows(); ++row) {
    for (int column = 0; column < table->columns(); ++column) {
      const QTextTableCell cell = table->cellAt(row, column);
      placed.cutRows += flow.pageAt(blockTop(cell.firstCursorPosition().block())) !=
                        flow.pageAt(blockBottom(cell.lastCursorPosition().block()));
    }
  }
  return placed;
}

TEST(PageFlow, ATableThatFitsOnAPageMovesWholeWhereverThePageFootFalls)
{
  // 34 rows take most of a page: a break inside adds the margins and a header row, which
  // together would measure more than a page.
  for (int filler = 0; filler <= 64; filler += 4) {
    SCOPED_TRACE(filler);
    const Placed placed = placeTable(filler, 34);
    EXPECT_EQ(placed.firstPage, placed.lastPage);
    EXPECT_EQ(placed.leadInPage, placed.firstPage);
  }
}

TEST(PageFlow, ATableTallerThanAPageStartsWhereItFallsAndSplitsBetweenRows)
{
  for (const int filler : {0, 10, 30}) {
    SCOPED_TRACE(filler);
    const Placed placed = placeTable(filler, 100);
    EXPECT_GE(placed.lastPage, placed.firstPage + 2);
    EXPECT_EQ(placed.leadInPage, placed.firstPage);
    EXPECT_EQ(placed.textBeforePage, placed.firstPage) << "a page left half empty before it";
    EXPECT_EQ(placed.cutRows, 0);
  }
}

} // namespace
} // namespace spherion::docgen
