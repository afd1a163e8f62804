#pragma once

#include <QByteArray>
#include <QString>

#include <map>

namespace spherion::docgen {

// The labels of the figures in another language: the figure's own label to its translation.
using FigureLabels = std::map<QString, QString>;

// Reads a table of "label<TAB>translation" lines, skipping blank lines and # comments.
// Returns what went wrong, empty on success; a line without its translation is an error.
QString readFigureLabels(const QString& path, FigureLabels& labels);

// The SVG drawing with every text element whose whole text is a label of the table written in
// its translation, set in `family`, which has the translation's glyphs.
QByteArray translatedDrawing(const QByteArray& svg, const FigureLabels& labels,
                             const QString& family);

} // namespace spherion::docgen
