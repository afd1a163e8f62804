/*
 * Turns a Markdown-built QTextDocument into a linked one and fills in its contents pages. addLinks
 * runs first, on the unpaginated document. It names headings and figures as anchors, links figure
 * references and scenario file names to them, and replaces the contents marker with a two-column
 * table. numberContents runs later, once a PageFlow knows where each block landed, and overwrites
 * each table row's page placeholder. Both steps share two properties: the anchor name on a block
 * and the link target on a run of characters.
 */
#include "document_links.h"

#include "document_marks.h"
#include "page_flow.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <map>
#include <vector>

namespace spherion::docgen {

namespace {

// The blue given to every link that textLinks finds, so links show in print.
const QColor kLinkColour(0x1a, 0x4f, 0xa0);
// Marks the contents table among the root frame's children so numberContents can tell it from the
// manual's own tables; the +3 keeps it apart from the two properties at +1 and +2.
constexpr int kContentsTable = QTextFormat::UserProperty + 3;
// Written in each page cell until numberContents knows the real page, so the row already holds
// text that carries the link format.
const QString kPagePlaceholder = QStringLiteral("00");

struct Link {
  int position;
  int length;
  QString target;
};

// True only when every non-blank character is an object replacement character, so a paragraph
// holding nothing but pictures; an empty or blank block is not one.
bool isPictureBlock(const QTextBlock& block)
{
  const QString text = block.text().trimmed();
  return !text.isEmpty() && text.count(QChar::ObjectReplacementCharacter) == text.size();
}

bool isCodeBlock(const QTextBlock& block)
{
  return block.blockFormat().hasProperty(QTextFormat::BlockCodeFence);
}

void nameBlock(const QTextBlock& block, const QString& name)
{
  QTextBlockFormat format;
  format.setProperty(kAnchorName, name);
  QTextCursor(block).mergeBlockFormat(format);
}

// Merging rather than setting keeps the run's other character properties, such as code or bold,
// under the link colour and target.
void applyLinks(QTextDocument& doc, const std::vector<Link>& links)
{
  QTextCursor cursor(&doc);
  for (const Link& link : links) {
    QTextCharFormat format;
    format.setProperty(kLinkTarget, link.target);
    format.setForeground(kLinkColour);
    cursor.setPosition(link.position);
    cursor.setPosition(link.position + link.length, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(format);
  }
}

// Names each figure after the label its caption starts with ("Figure 5." names "Figure 5")
// and each heading after its block; returns the figures' names.
std::map<QString, QString> nameTargets(QTextDocument& doc)
{
  // Takes the first space-free word, one space and the digits before a full stop, so "Figure 5.
  // Two spheres" captures "Figure 5" and "Figure 5 shows" does not match.
  static const QRegularExpression captionLabel(QStringLiteral("^(\\S+ \\d+)\\."));
  std::map<QString, QString> figures;
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    // The block number makes each heading's name unique, for example "section-12".
    if (block.blockFormat().headingLevel() > 0)
      nameBlock(block, QStringLiteral("section-%1").arg(block.blockNumber()));
    if (!isPictureBlock(block))
      continue;
    // The caption is the paragraph right after the picture; after the last block next() is
    // invalid, its text is empty and nothing matches.
    const auto label = captionLabel.match(block.next().text());
    if (!label.hasMatch())
      continue;
    // Two captions with the same label leave the map pointing at the later figure, while the
    // earlier one keeps its own anchor name.
    figures[label.captured(1)] = QStringLiteral("figure-%1").arg(block.blockNumber());
    nameBlock(block, figures[label.captured(1)]);
  }
  return figures;
}

// Each "Figure 5" of the text outside captions and listings, found as a word ending in the
// label's word ("は図 5" holds "図 5"), and each scenario file name.
std::vector<Link> textLinks(const QTextDocument& doc, const std::map<QString, QString>& figures,
                            const ScenarioLinks& scenarios)
{
  static const QRegularExpression numbered(QStringLiteral("(\\p{L}+) (\\d+)"));
  static const QRegularExpression scenarioName(QStringLiteral("[A-Za-z0-9_-]+\\.spherion\\.json"));
  std::vector<Link> links;
  bool caption = false;
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    // A block right after a picture block is its caption, and is skipped so the caption's own
    // label does not link to itself.
    const bool isCaption = caption;
    caption = isPictureBlock(block);
    if (isCodeBlock(block) || isCaption)
      continue;
    const QString text = block.text();
    for (const auto& match : numbered.globalMatch(text)) {
      for (const auto& [label, anchor] : figures) {
        // For the label "Figure 5" the word is "Figure" and the number is "5".
        const QString word = label.section(u' ', 0, 0);
        // The number must match exactly, but the word only has to end the letter run, because
        // Japanese writes no space before it: in "は図 5" the run is "は図", which ends in "図".
        if (match.captured(2) != label.section(u' ', 1) || !match.captured(1).endsWith(word))
          continue;
        // Starts the link at the label's word and not at the letter run: for "は図 5" at offset 0,
        // capturedEnd(1) is 2 and the word has 1 character, so start is 1 and the length is 4 − 1
        // = 3, covering "図 5".
        const qsizetype start = match.capturedEnd(1) - word.size();
        links.push_back({block.position() + static_cast<int>(start),
                         static_cast<int>(match.capturedEnd() - start), u'#' + anchor});
      }
    }
    // Without a URL there is nowhere to send scenario names, so none are linked.
    if (scenarios.url.isEmpty())
      continue;
    for (const auto& match : scenarioName.globalMatch(text)) {
      // Only names of files that really exist in the folder become links; a made-up name in the
      // text stays plain.
      if (QFileInfo::exists(QDir(scenarios.folder).filePath(match.captured())))
        links.push_back({block.position() + static_cast<int>(match.capturedStart()),
                         static_cast<int>(match.capturedLength()),
                         scenarios.url + u'/' + match.captured()});
    }
  }
  return links;
}

// The sections and subsections after the marker, as a borderless table of titles and pages
// in its place.
void insertContents(QTextDocument& doc)
{
  QTextBlock marker;
  // Only the first marker paragraph is used.
  for (QTextBlock block = doc.begin(); block.isValid() && !marker.isValid(); block = block.next()) {
    if (block.text().trimmed() == QStringView(kContentsMarker))
      marker = block;
  }
  if (!marker.isValid())
    return;
  std::vector<QTextBlock> sections;
  for (QTextBlock block = marker.next(); block.isValid(); block = block.next()) {
    const int level = block.blockFormat().headingLevel();
    // Only sections and subsections after the marker go in, so the title and anything before the
    // contents are left out.
    if (level == 2 || level == 3)
      sections.push_back(block);
  }
  QTextCursor cursor(marker);
  // The marker's character format is read before its text is removed, so the entries are set like
  // body text.
  const QTextCharFormat body = cursor.charFormat();
  cursor.movePosition(QTextCursor::StartOfBlock);
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  // Clearing the marker leaves an empty block at the cursor, where the table is inserted in its
  // place.
  cursor.removeSelectedText();
  QTextTableFormat format;
  format.setBorderStyle(QTextFrameFormat::BorderStyle_None);
  format.setBorder(0);
  format.setCellPadding(1);
  format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
  format.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 92),
                                    QTextLength(QTextLength::PercentageLength, 8)});
  format.setProperty(kContentsTable, true);
  QTextTable* table = cursor.insertTable(static_cast<int>(sections.size()), 2, format);
  for (int row = 0; row < table->rows(); ++row) {
    const QTextBlock& section = sections[static_cast<std::size_t>(row)];
    QTextCharFormat link = body;
    // Relies on nameTargets having named every heading already, which addLinks ensures by running
    // it first.
    link.setProperty(kLinkTarget, u'#' + section.blockFormat().stringProperty(kAnchorName));
    QTextCursor title = table->cellAt(row, 0).firstCursorPosition();
    // Indents, unlike margins, are scaled to the printer's resolution: a subsection steps in
    // by the document's indent width, as far as a list's items.
    QTextBlockFormat indent;
    // A level-2 heading gets indent 0 and a level-3 heading gets indent 1.
    indent.setIndent(section.blockFormat().headingLevel() - 2);
    title.mergeBlockFormat(indent);
    title.insertText(section.text().trimmed(), link);
    QTextCursor page = table->cellAt(row, 1).firstCursorPosition();
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    page.mergeBlockFormat(right);
    // The placeholder carries the link too, so the page number is clickable as well.
    page.insertText(kPagePlaceholder, link);
  }
}

} // namespace

// Anchors are named first so both link passes can point at them. Text links are collected and
// applied before the contents table goes in, so their positions are still valid and the table's
// titles are not scanned for figure references.
void addLinks(QTextDocument& doc, const ScenarioLinks& scenarios)
{
  const auto figures = nameTargets(doc);
  applyLinks(doc, textLinks(doc, figures, scenarios));
  insertContents(doc);
}

void numberContents(QTextDocument& doc, const PageFlow& flow)
{
  // Maps "#name", the form a link target takes, to a page counted from 1.
  std::map<QString, int> pages;
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    const QString name = block.blockFormat().stringProperty(kAnchorName);
    if (!name.isEmpty())
      pages[u'#' + name] = flow.pageAt(blockTop(block)) + 1;
  }
  // Only tables that sit directly in the root frame are searched, and the kContentsTable property
  // picks out the contents table.
  for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
    auto* table = qobject_cast<QTextTable*>(frame);
    if (!table || !table->format().boolProperty(kContentsTable))
      continue;
    for (int row = 0; row < table->rows(); ++row) {
      const QTextTableCell cell = table->cellAt(row, 1);
      QTextCursor page = cell.firstCursorPosition();
      // The format of the first run in the cell is the placeholder's, so the link target can be
      // read from it.
      const QTextCharFormat link = page.block().begin().fragment().charFormat();
      // Selects the whole cell content, so the placeholder is replaced however many digits an
      // earlier number had.
      page.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
      // A target with no named block makes operator[] insert 0, so that row shows page 0.
      page.insertText(QString::number(pages[link.stringProperty(kLinkTarget)]), link);
    }
  }
}

} // namespace spherion::docgen
