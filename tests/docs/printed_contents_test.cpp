// The table of contents of both editions as printed: a subsection's title stands clearly to
// the right of its section's, every title of one level at the same place.
#include "printed_edition.h"

#include <QTextBlock>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace spherion::docgen {
namespace {

// The table whose first column lists the titles of the sections and subsections after it.
const QTextTable* contentsTable(const QTextDocument& doc, const std::map<QString, int>& levels)
{
  for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
    const auto* table = qobject_cast<const QTextTable*>(frame);
    if (!table || table->rows() < 10)
      continue;
    bool titles = true;
    for (int row = 0; row < table->rows() && titles; ++row)
      titles = levels.contains(table->cellAt(row, 0).firstCursorPosition().block().text());
    if (titles)
      return table;
  }
  return nullptr;
}

TEST(PrintedContents, EachLevelIsIndentedByAtLeastAnEmOfTheText)
{
  for (const Edition& edition : kEditions) {
    SCOPED_TRACE(edition.markdown);
    PrintedEdition& printed = printedEdition(edition);
    std::map<QString, int> levels;
    for (QTextBlock block = printed.doc.begin(); block.isValid(); block = block.next()) {
      if (const int level = block.blockFormat().headingLevel(); level > 1)
        levels.emplace(block.text().trimmed(), level);
    }
    const QTextTable* contents = contentsTable(printed.doc, levels);
    ASSERT_NE(contents, nullptr) << "no table of contents";
    // Where each level's titles begin on the page.
    std::map<int, std::set<qreal>> starts;
    for (int row = 0; row < contents->rows(); ++row) {
      const QTextBlock title = contents->cellAt(row, 0).firstCursorPosition().block();
      const QTextLine line = title.layout()->lineAt(0);
      starts[levels.at(title.text())].insert(layoutOrigin(title).x() + line.cursorToX(0));
    }
    ASSERT_EQ(starts.size(), 2u) << "sections and subsections";
    for (const auto& [level, xs] : starts)
      EXPECT_EQ(xs.size(), 1u) << "the titles of level " << level << " begin at different places";
    const qreal em = printed.style.bodyPointSize * printed.writer.logicalDpiX() / 72.0;
    const qreal indent = *starts[3].begin() - *starts[2].begin();
    EXPECT_GE(indent, em) << "subsections are indented by " << indent / em << " em";
  }
}

} // namespace
} // namespace spherion::docgen
