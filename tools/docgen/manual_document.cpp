#include "manual_document.h"

#include "document_links.h"
#include "page_flow.h"
#include "svg_object.h"

#include <QAbstractTextDocumentLayout>
#include <QBrush>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include <cmath>
#include <vector>

namespace spherion::docgen {

namespace {

const QColor kHeadingColour(0x1a, 0x3a, 0x6e);
const QColor kRuleColour(0x99, 0x99, 0x99);
const QColor kHeaderCellColour(0xe8, 0xec, 0xf2);
const QColor kCodeBackground(0xf3, 0xf3, 0xf3);
constexpr char kFormulaFolder[] = "formulas/";
constexpr QChar kObjectCharacter = QChar::ObjectReplacementCharacter;

// Each pixel as a square of whole pixels, enough of them to reach `factor`.
QImage enlarged(const QImage& image, qreal factor)
{
  const int times = static_cast<int>(std::ceil(factor));
  if (times <= 1)
    return image;
  return image.scaled(image.size() * times, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

struct Picture {
  int position;
  int length;
  QTextImageFormat format;
};

std::vector<Picture> picturesIn(const QTextDocument& doc)
{
  std::vector<Picture> pictures;
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (fragment.charFormat().isImageFormat())
        pictures.push_back(
            {fragment.position(), fragment.length(), fragment.charFormat().toImageFormat()});
    }
  }
  return pictures;
}

// Loads every picture, shrinks the ones wider than the text and hands SVG drawings to the
// vector handler.
// A picture beside the Markdown file, or else in one of the other folders.
QString picturePath(const QString& name, const QDir& folder, const QStringList& others)
{
  for (const QString& other : others) {
    QString path = QDir(other).absoluteFilePath(name);
    if (!QFileInfo::exists(folder.absoluteFilePath(name)) && QFileInfo::exists(path))
      return path;
  }
  return folder.absoluteFilePath(name);
}

QString placePictures(QTextDocument& doc, const QDir& folder, SvgObjects& svg,
                      const PrintStyle& style, const ManualInputs& inputs)
{
  const FigureLabels& labels = inputs.figureLabels;
  QTextCursor cursor(&doc);
  for (Picture& picture : picturesIn(doc)) {
    const QString name = picture.format.name();
    const QString path = picturePath(name, folder, inputs.pictureFolders);
    QSizeF size;
    if (name.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
      QFile file(path);
      if (!file.open(QIODevice::ReadOnly) ||
          !svg.add(name, translatedDrawing(file.readAll(), labels, style.japaneseFamily)))
        return QStringLiteral("cannot read the drawing %1").arg(path);
      size = svg.naturalSize(name);
      picture.format.setObjectType(SvgObjects::kSvgObject);
    } else {
      const QImage image(path);
      if (image.isNull())
        return QStringLiteral("cannot read the picture %1").arg(path);
      size = QSizeF(image.size()) * style.screenshotScale;
      doc.addResource(
          QTextDocument::ImageResource, QUrl(name),
          enlarged(image, style.pictureDotsPerInch * style.screenshotScale / kLayoutDotsPerInch));
    }
    if (size.width() > style.contentWidth)
      size *= style.contentWidth / size.width();
    picture.format.setWidth(size.width());
    picture.format.setHeight(size.height());
    cursor.setPosition(picture.position);
    cursor.setPosition(picture.position + picture.length, QTextCursor::KeepAnchor);
    cursor.setCharFormat(picture.format);
  }
  return {};
}

// A line of a displayed formula: a picture of the formulas folder alone in its paragraph.
bool isFormula(const QTextBlock& block)
{
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    // Drawings are objects of their own kind by now, with their image name kept.
    const QTextCharFormat format = it.fragment().charFormat();
    if (format.hasProperty(QTextFormat::ImageName))
      return format.stringProperty(QTextFormat::ImageName)
          .startsWith(QLatin1String(kFormulaFolder));
  }
  return false;
}

bool isFigure(const QTextBlock& block)
{
  const QString text = block.text().trimmed();
  return !text.isEmpty() && text.count(kObjectCharacter) == text.size();
}

bool isCode(const QTextBlock& block)
{
  return block.isValid() && block.blockFormat().hasProperty(QTextFormat::BlockCodeFence);
}

void mergeIntoBlock(const QTextBlock& block, const QTextCharFormat& format)
{
  QTextCursor cursor(block);
  cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
  cursor.mergeCharFormat(format);
}

void styleBlocks(QTextDocument& doc, const PrintStyle& style)
{
  bool afterFigure = false;
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    QTextBlockFormat format = block.blockFormat();
    const int level = format.headingLevel();
    if (level > 0) {
      format.setTopMargin(level == 1 ? 0 : 16 - 2 * level);
      format.setBottomMargin(6);
      QTextCharFormat heading;
      heading.setForeground(kHeadingColour);
      mergeIntoBlock(block, heading);
    } else if (isCode(block)) {
      format.setBackground(kCodeBackground);
      format.setLeftMargin(12);
      format.setNonBreakableLines(true);
      // Each line is a block of its own; space goes around the whole listing.
      format.setTopMargin(isCode(block.previous()) ? 0 : 4);
      format.setBottomMargin(isCode(block.next()) ? 0 : 8);
      QTextCharFormat code;
      code.setFontPointSize(style.codePointSize);
      mergeIntoBlock(block, code);
    } else if (isFormula(block)) {
      // Set in from the left as a textbook sets its displays, the lines of one close together.
      format.setLeftMargin(24);
      format.setTopMargin(isFormula(block.previous()) ? 2 : 6);
      format.setBottomMargin(isFormula(block.next()) ? 2 : 6);
    } else if (isFigure(block)) {
      format.setAlignment(Qt::AlignHCenter);
      format.setTopMargin(8);
    } else if (afterFigure) {
      // The line under a picture is its caption.
      format.setAlignment(Qt::AlignHCenter);
      format.setBottomMargin(12);
      QTextCharFormat caption;
      caption.setFontPointSize(style.bodyPointSize - 1);
      mergeIntoBlock(block, caption);
    }
    afterFigure = isFigure(block) && !isFormula(block);
    QTextCursor(block).setBlockFormat(format);
  }
}

const QStringList& familiesFor(const QTextBlock& block, const QTextCharFormat& format,
                               const PrintStyle& style)
{
  // The Markdown reader marks inline code as fixed pitch and hands it the system's monospace
  // font, which differs from one machine to the next.
  if (isCode(block) || format.fontFixedPitch())
    return style.codeFamilies;
  if (block.blockFormat().headingLevel() > 0)
    return style.headingFamilies;
  return style.bodyFamilies;
}

// Kana, kanji and the punctuation and full-width forms that go with them.
bool isJapanese(QChar c)
{
  const char16_t u = c.unicode();
  return (u >= 0x2e80 && u <= 0x9fff) || (u >= 0xf900 && u <= 0xfaff) ||
         (u >= 0xfe30 && u <= 0xfe4f) || (u >= 0xff00 && u <= 0xffef);
}

// Every run of text gets the faces of its style by name, so that the print looks the same
// whatever fonts the machine that builds it has. Japanese characters get the Japanese face
// itself, whatever the run's first face: one with Japanese glyphs of its own (the proportional
// IPA P Gothic) would otherwise set them.
void nameFaces(QTextDocument& doc, const PrintStyle& style)
{
  struct Run {
    int position;
    int length;
    const QStringList* families;
  };
  const QStringList japanese = {style.japaneseFamily};
  std::vector<Run> runs;
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QStringList* families = &familiesFor(block, fragment.charFormat(), style);
      const QString text = fragment.text();
      for (qsizetype start = 0, end = 0; start < text.size(); start = end) {
        const bool inJapanese = isJapanese(text[start]);
        while (end < text.size() && isJapanese(text[end]) == inJapanese)
          ++end;
        runs.push_back({fragment.position() + static_cast<int>(start),
                        static_cast<int>(end - start), inJapanese ? &japanese : families});
      }
    }
  }
  QTextCursor cursor(&doc);
  for (const Run& run : runs) {
    QTextCharFormat faces;
    faces.setFontFamilies(*run.families);
    cursor.setPosition(run.position);
    cursor.setPosition(run.position + run.length, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(faces);
  }
}

// Qt's Markdown reader starts the first cell of a table that follows a code block with an
// empty paragraph, which makes the header row twice as tall.
void dropEmptyFirstParagraph(const QTextTableCell& cell)
{
  QTextCursor start = cell.firstCursorPosition();
  if (start.block().text().isEmpty() && start.block() != cell.lastCursorPosition().block())
    start.deleteChar();
}

void styleTables(QTextFrame* frame)
{
  for (QTextFrame* child : frame->childFrames()) {
    if (auto* table = qobject_cast<QTextTable*>(child)) {
      QTextTableFormat format = table->format();
      format.setBorder(1);
      format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
      format.setBorderBrush(kRuleColour);
      format.setCellSpacing(0);
      format.setCellPadding(3);
      format.setHeaderRowCount(1);
      format.setTopMargin(4);
      format.setBottomMargin(8);
      table->setFormat(format);
      for (int column = 0; column < table->columns(); ++column) {
        QTextTableCell cell = table->cellAt(0, column);
        dropEmptyFirstParagraph(cell);
        QTextCharFormat header = cell.format();
        header.setBackground(kHeaderCellColour);
        cell.setFormat(header);
      }
    }
    styleTables(child);
  }
}

} // namespace

PrintStyle printStyle(const QString& language)
{
  PrintStyle style;
  if (language == QLatin1String("ja")) {
    // IPA Gothic's own Latin is half-width and fixed pitch, a typewriter's; its proportional
    // sibling has the same letters, as tall and as heavy as the kana beside them.
    const QStringList ipa = {QStringLiteral("IPAPGothic"), style.japaneseFamily};
    style.bodyFamilies = ipa;
    style.headingFamilies = ipa;
  }
  return style;
}

QString buildManual(QTextDocument& doc, const QString& markdownPath, const PrintStyle& style,
                    const ManualInputs& inputs)
{
  QFile file(markdownPath);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    return QStringLiteral("cannot read %1: %2").arg(markdownPath, file.errorString());
  QFont body;
  body.setFamilies(style.bodyFamilies);
  body.setPointSizeF(style.bodyPointSize);
  doc.setDefaultFont(body);
  doc.setMarkdown(QString::fromUtf8(file.readAll()), QTextDocument::MarkdownDialectGitHub);

  auto* svg = new SvgObjects(&doc);
  doc.documentLayout()->registerHandler(SvgObjects::kSvgObject, svg);
  QString error = placePictures(doc, QFileInfo(markdownPath).absoluteDir(), *svg, style, inputs);
  if (!error.isEmpty())
    return error;
  styleBlocks(doc, style);
  styleTables(doc.rootFrame());
  addLinks(doc, inputs.scenarios);
  // Last, so that the table of contents, written from the headings, gets its faces too.
  nameFaces(doc, style);
  return {};
}

QString documentTitle(const QTextDocument& doc)
{
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().headingLevel() == 1)
      return block.text();
  }
  return {};
}

} // namespace spherion::docgen
