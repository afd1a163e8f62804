#pragma once

#include "document_links.h"
#include "figure_labels.h"

#include <QString>
#include <QStringList>

class QTextDocument;

namespace spherion::docgen {

// Fonts and sizes of the printed manual. Widths are in the text layout's units, pixels at
// 96 dpi, which the printer scales to its own resolution. Each font is a Latin face followed
// by the Japanese face that prints what it lacks. Kana, kanji and Japanese punctuation are set
// in the Japanese face whatever the run's font: named, so that no Chinese face that fontconfig
// happens to prefer draws the kanji, and with full-width kana and punctuation, which read more
// evenly on paper than the proportional ones.
struct PrintStyle {
  QStringList bodyFamilies = {QStringLiteral("DejaVu Serif"), QStringLiteral("IPAGothic")};
  QStringList headingFamilies = {QStringLiteral("DejaVu Sans"), QStringLiteral("IPAGothic")};
  QStringList codeFamilies = {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("IPAGothic")};
  QString japaneseFamily = QStringLiteral("IPAGothic");
  qreal bodyPointSize = 10.5;
  qreal codePointSize = 9;      // the widest listing, 82 half-width characters, fits the text width
  qreal contentWidth = 640;     // A4 less two margins of 2 cm
  qreal screenshotScale = 0.75; // screen pixels look large on paper
  // Screenshots are enlarged pixel for pixel to at least this many per inch of paper, so that
  // a viewer or printer scaling them up draws sharp pixels, not blurred ones.
  qreal pictureDotsPerInch = 300;
};

// The style of the edition in `language`, a code such as "en" or "ja". The Japanese edition
// sets Latin letters and digits, in its text and headings, in IPA P Gothic, the Latin of the
// family whose IPA Gothic sets the kana; code keeps its monospaced face.
PrintStyle printStyle(const QString& language);

// Fills `doc` from a Markdown file. Every picture the text names is looked up relative to the
// file and registered as a document resource: SVG drawings are rendered with QtSvg, other
// pictures are loaded and shown smaller by the screenshot scale; none is wider than the text.
// Headings, tables, code blocks and figures are then styled for print. Returns what went wrong,
// empty on success; a picture that cannot be read is an error, so a broken reference fails the
// build. Headings, figures and the table of contents become link targets and links; see
// addLinks().
// The figures' labels are translated by `inputs.figureLabels`, in the style's Japanese face.
// A picture not beside the Markdown file is looked up in `inputs.pictureFolders`, where the
// build leaves the typeset formulas (formulas/NAME-N.svg, each a line set in from the left).
struct ManualInputs {
  ScenarioLinks scenarios;
  FigureLabels figureLabels;
  QStringList pictureFolders;
};
QString buildManual(QTextDocument& doc, const QString& markdownPath, const PrintStyle& style,
                    const ManualInputs& inputs = {});

// The text of the first heading, for the PDF's title.
QString documentTitle(const QTextDocument& doc);

} // namespace spherion::docgen
