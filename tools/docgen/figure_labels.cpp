/*
 * Translates the labels inside SVG drawings for another language's edition. readFigureLabels fills
 * a label-to-translation map from a tab-separated file. translatedDrawing then rewrites the
 * matching text elements, copying the rest of the drawing untouched.
 */
#include "figure_labels.h"

#include <QFile>
#include <QRegularExpression>

namespace spherion::docgen {

QString readFigureLabels(const QString& path, FigureLabels& labels)
{
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    return QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
  int number = 0;
  for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
    // Counted before the skip test, so error messages give the line's real number from 1.
    ++number;
    if (line.trimmed().isEmpty() || line.startsWith(u'#'))
      continue;
    const QStringList parts = line.split(u'\t');
    // Exactly one tab is allowed; the label is not trimmed, so it must match the drawing's text
    // character for character.
    if (parts.size() != 2 || parts[0].isEmpty() || parts[1].trimmed().isEmpty())
      return QStringLiteral("%1:%2: not a label, a tab and its translation").arg(path).arg(number);
    // A label listed twice keeps the later translation.
    labels[parts[0]] = parts[1].trimmed();
  }
  return {};
}

QByteArray translatedDrawing(const QByteArray& svg, const FigureLabels& labels,
                             const QString& family)
{
  if (labels.empty())
    return svg;
  // The drawings are written one text element to a line, their text without markup.
  static const QRegularExpression textElement(QStringLiteral("<text([^>]*)>([^<]*)</text>"));
  static const QRegularExpression fontFamily(QStringLiteral("font-family=\"[^\"]*\""));
  const QString source = QString::fromUtf8(svg);
  QString result;
  qsizetype done = 0;
  // Text elements with no translation are passed over; they are copied later as part of the
  // stretch before the next replacement or the final tail.
  for (const auto& match : textElement.globalMatch(source)) {
    const auto found = labels.find(match.captured(2));
    if (found == labels.end())
      continue;
    QString attributes = match.captured(1);
    attributes.replace(fontFamily, QStringLiteral("font-family=\"%1\"").arg(family));
    result += source.mid(done, match.capturedStart() - done);
    // The translation is HTML-escaped so characters such as & or < keep the SVG well formed; a
    // font-family is set only if the element already had one.
    result += QStringLiteral("<text%1>%2</text>").arg(attributes, found->second.toHtmlEscaped());
    done = match.capturedEnd();
  }
  result += source.mid(done);
  return result.toUtf8();
}

} // namespace spherion::docgen
