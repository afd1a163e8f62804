/*
 * Finds where headings and links landed on the printed pages, for the PDF outline and link
 * annotations. Each position comes from the document layout and is converted by the PageFlow into
 * a page number and a rectangle on that page. collectMarks walks the blocks once: every heading
 * becomes an outline entry, and every run carrying a link target becomes one mark per line it
 * covers. Internal targets resolve through a map of the anchor names found on the blocks.
 */
#include "document_marks.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <map>

namespace spherion::docgen {

namespace {

PagePlace placeOnPage(const QRectF& inDocument, const PageFlow& flow)
{
  const int page = flow.pageAt(inDocument.top());
  // Moves the rectangle up by the pages before it: with a page height of 1000 and a top at 2150,
  // page 2 is chosen and the rectangle's top becomes 150.
  return {page, inDocument.translated(0, -page * flow.pageHeight)};
}

PagePlace placeOfBlock(const QTextBlock& block, const PageFlow& flow)
{
  const QRectF rect = block.document()->documentLayout()->blockBoundingRect(block);
  // Gives a zero-height rectangle at the block's top edge, which is enough for a link destination
  // or an outline entry.
  return placeOnPage(QRectF(rect.left(), blockTop(block), rect.width(), 0), flow);
}

// One rectangle per line that the run from `start` to `end` (in the block) covers.
std::vector<QRectF> lineRects(const QTextBlock& block, int start, int end)
{
  std::vector<QRectF> rects;
  const QTextLayout* layout = block.layout();
  const QPointF origin = layoutOrigin(block);
  for (int i = 0; i < layout->lineCount(); ++i) {
    const QTextLine line = layout->lineAt(i);
    // Clamps the run to this line; a line the run does not reach gives from >= to and is skipped.
    const int from = std::max(start, line.textStart());
    const int to = std::min(end, line.textStart() + line.textLength());
    if (from >= to)
      continue;
    const qreal left = line.cursorToX(from);
    const qreal right = line.cursorToX(to);
    // min and abs keep the width positive when right-to-left text puts `to` left of `from`.
    rects.emplace_back(origin.x() + std::min(left, right), origin.y() + line.y(),
                       std::abs(right - left), line.height());
  }
  return rects;
}

using Anchors = std::map<QString, QTextBlock>;

Anchors anchorsIn(const QTextDocument& doc)
{
  Anchors anchors;
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    const QString name = block.blockFormat().stringProperty(kAnchorName);
    if (!name.isEmpty())
      anchors.emplace(name, block);
  }
  return anchors;
}

void addLinks(const QTextBlock& block, const Anchors& anchors, const PageFlow& flow,
              std::vector<LinkMark>& links)
{
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    const QString target = fragment.charFormat().stringProperty(kLinkTarget);
    if (target.isEmpty())
      continue;
    LinkMark link;
    if (!target.startsWith(u'#'))
      link.url = target;
    else if (const auto found = anchors.find(target.mid(1)); found != anchors.end())
      link.target = placeOfBlock(found->second, flow);
    else
      continue; // no such place: better no link than one that leads nowhere
    const int start = fragment.position() - block.position();
    // A link that wraps gets one mark per line, each with the same target, so every piece is
    // clickable.
    for (const QRectF& rect : lineRects(block, start, start + fragment.length())) {
      link.source = placeOnPage(rect, flow);
      links.push_back(link);
    }
  }
}

} // namespace

DocumentMarks collectMarks(const QTextDocument& doc, const PageFlow& flow)
{
  DocumentMarks marks;
  const Anchors anchors = anchorsIn(doc);
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    if (const int level = block.blockFormat().headingLevel(); level > 0)
      marks.outline.push_back({level, block.text().trimmed(), placeOfBlock(block, flow)});
    addLinks(block, anchors, flow, marks.links);
  }
  return marks;
}

} // namespace spherion::docgen
