#include "page_flow.h"

#include "document_links.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <cmath>
#include <optional>
#include <set>

namespace spherion::docgen {

namespace {

constexpr qreal kMarginCm = 2.0;
constexpr qreal kCmPerInch = 2.54;

qreal lineBottom(const QTextBlock& block, int line)
{
  const QTextLine text = block.layout()->lineAt(line);
  return layoutOrigin(block).y() + text.y() + text.height();
}

bool startsSection(const QTextBlock& block)
{
  return block.blockFormat().headingLevel() > 0;
}

bool isListingLine(const QTextBlock& block)
{
  return block.isValid() && block.blockFormat().hasProperty(QTextFormat::BlockCodeFence);
}

bool isPicture(const QTextBlock& block)
{
  const QString text = block.text().trimmed();
  return !text.isEmpty() && text.count(QChar::ObjectReplacementCharacter) == text.size();
}

QTextTable* tableOf(const QTextBlock& block)
{
  return qobject_cast<QTextTable*>(block.document()->frameAt(block.position()));
}

// A run of blocks that is to be printed on one page: from `first` down to `lastBottom`.
struct Group {
  QTextBlock first;
  QTextBlock last;
  bool wholeLast = true; // false: only the last block's first line
};

// The group that starts at `block`, if it starts one, and the block after it.
std::optional<Group> groupAt(const QTextBlock& block, QTextBlock& after)
{
  after = block.next();
  if (QTextTable* table = tableOf(block); table && table->firstCursorPosition().block() == block) {
    const QTextBlock last = table->lastCursorPosition().block();
    after = last.next();
    return Group{block, last};
  }
  if (isListingLine(block)) {
    QTextBlock last = block;
    while (isListingLine(last.next()))
      last = last.next();
    after = last.next();
    return Group{block, last};
  }
  if (startsSection(block) || isPicture(block)) {
    // What follows, past the empty blocks a table or a frame leaves before itself.
    QTextBlock next = block.next();
    while (next.isValid() && next.layout()->lineCount() == 0)
      next = next.next();
    if (next.isValid())
      return Group{block, next, !startsSection(block)};
  }
  return std::nullopt;
}

// A table goes to the next page with the paragraph or listing that leads into it: Qt honours
// neither a break in the table's own format nor one after the block before it.
QTextBlock breakingBlock(const QTextBlock& block)
{
  if (!tableOf(block))
    return block;
  QTextBlock before = block.previous();
  while (before.previous().isValid() && before.layout()->lineCount() == 0)
    before = before.previous();
  // A listing that leads into the table goes whole.
  while (isListingLine(before) && isListingLine(before.previous()))
    before = before.previous();
  return before;
}

bool breaksBefore(const QTextBlock& block)
{
  return breakingBlock(block).blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
}

void breakBefore(const QTextBlock& block)
{
  const QTextBlock target = breakingBlock(block);
  QTextBlockFormat format = target.blockFormat();
  format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  QTextCursor(target).setBlockFormat(format);
}

// A heading right above a group goes with it to the next page.
QTextBlock withHeadingsAbove(QTextBlock block)
{
  for (QTextBlock above = block.previous(); above.isValid(); above = above.previous()) {
    if (startsSection(above))
      block = above;
    else if (above.layout()->lineCount() > 0)
      break;
  }
  return block;
}

// A group that straddles a page foot, and the block before which a break would move it: a
// heading above it or the paragraph leading into a table, which go with it.
struct SplitGroup {
  Group group;
  QTextBlock breaking;
};

// Whether the group with what goes with it straddles a page foot. Qt moves a table that does
// not fit under its lead-in by itself, away from the lead-in.
bool straddles(const SplitGroup& split, const PageFlow& flow)
{
  const Group& group = split.group;
  const qreal bottom = group.wholeLast ? blockBottom(group.last) : lineBottom(group.last, 0);
  return flow.pageAt(blockTop(split.breaking)) != flow.pageAt(bottom);
}

// The first such group in reading order, but for those known to be taller than a page.
std::optional<SplitGroup> firstSplitGroup(const QTextDocument& doc, const PageFlow& flow,
                                          const std::set<int>& tooTall)
{
  // The layout is lazy: block positions are stale until the whole document is laid out.
  doc.pageCount();
  for (QTextBlock block = doc.begin(); block.isValid();) {
    QTextBlock after;
    const std::optional<Group> group = groupAt(block, after);
    if (group && group->last.layout()->lineCount() > 0) {
      const SplitGroup split{*group, withHeadingsAbove(breakingBlock(group->first))};
      if (straddles(split, flow) && !breaksBefore(split.breaking) &&
          !tooTall.contains(split.breaking.blockNumber()))
        return split;
    }
    block = startsSection(block) || isPicture(block) ? block.next() : after;
  }
  return std::nullopt;
}

// Moves the group to the top of the next page. One that straddles a page foot even there is
// taller than a page: it goes back where it was, to split there rather than after a gap, and
// its number joins `tooTall`. A split group's own extent cannot tell: the page foot, the next
// page's top margin and a table's repeated header row all lie inside it.
void mend(QTextDocument& doc, const SplitGroup& split, const PageFlow& flow, std::set<int>& tooTall)
{
  const QTextBlock target = breakingBlock(split.breaking);
  const QTextBlockFormat before = target.blockFormat();
  breakBefore(split.breaking);
  doc.pageCount();
  if (straddles(split, flow)) {
    QTextCursor(target).setBlockFormat(before);
    tooTall.insert(split.breaking.blockNumber());
  }
}

} // namespace

QPointF layoutOrigin(const QTextBlock& block)
{
  // Qt puts the block's rectangle at the layout's position, not at its first line: a line
  // moved down to the next page keeps the position and gets a larger y.
  return block.document()->documentLayout()->blockBoundingRect(block).topLeft();
}

int PageFlow::pageAt(qreal layoutY) const
{
  return pageHeight > 0 ? static_cast<int>(std::floor(layoutY / pageHeight)) : 0;
}

qreal blockTop(const QTextBlock& block)
{
  const QTextLayout* layout = block.layout();
  return layoutOrigin(block).y() + (layout->lineCount() > 0 ? layout->lineAt(0).y() : 0.0);
}

qreal blockBottom(const QTextBlock& block)
{
  const int lines = block.layout()->lineCount();
  return lines > 0 ? lineBottom(block, lines - 1) : blockTop(block);
}

PageFlow layOutManual(QTextDocument& doc, QPagedPaintDevice& device)
{
  layOutPages(doc, device);
  numberContents(doc, layOutPages(doc, device));
  return layOutPages(doc, device);
}

PageFlow layOutPages(QTextDocument& doc, QPagedPaintDevice& device)
{
  PageFlow flow;
  doc.documentLayout()->setPaintDevice(&device);
  flow.margin = kMarginCm / kCmPerInch * device.logicalDpiY();
  // Frame margins are in the layout's units, which it scales to the device.
  QTextFrameFormat root = doc.rootFrame()->frameFormat();
  root.setMargin(kMarginCm / kCmPerInch * kLayoutDotsPerInch);
  doc.rootFrame()->setFrameFormat(root);
  doc.setPageSize(QSizeF(device.width(), device.height()));
  flow.pageHeight = device.height();
  // Each break moves everything after it, so groups are mended one at a time from the top.
  std::set<int> tooTall;
  for (std::optional<SplitGroup> split = firstSplitGroup(doc, flow, tooTall); split;
       split = firstSplitGroup(doc, flow, tooTall))
    mend(doc, *split, flow, tooTall);
  flow.pageCount = doc.pageCount();
  return flow;
}

} // namespace spherion::docgen
