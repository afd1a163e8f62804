// The figures of the Japanese edition as docgen draws them: every label in English words has
// its Japanese translation in docs/manual/figures/labels_ja.tsv.
#include "figure_labels.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace spherion::docgen {
namespace {

// Records a test failure naming the path when the file cannot be opened. readAll then returns an
// empty array.
QByteArray contents(const QString& path)
{
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return file.readAll();
}

// The words of a label, less symbols such as t_in, d0 or rA and the window's own names.
QStringList englishWords(const QString& label)
{
  // A word is a letter followed by at least two letters or underscores, so "d0" and "rA" never
  // match. "t_in" does match but is dropped below for its underscore.
  static const QRegularExpression word(QStringLiteral("[A-Za-z][A-Za-z_]{2,}"));
  static const QStringList windowNames = {QStringLiteral("cousin"), QStringLiteral("vector")};
  QStringList words;
  for (const auto& match : word.globalMatch(label)) {
    if (!match.captured().contains(u'_') && !windowNames.contains(match.captured()))
      words.append(match.captured());
  }
  return words;
}

TEST(FigureLabels, EveryEnglishLabelOfTheJapaneseEditionsFiguresIsTranslated)
{
  const QDir manual = QFileInfo(QStringLiteral(SPHERION_MANUAL_JA)).absoluteDir();
  FigureLabels labels;
  const QString error =
      readFigureLabels(manual.filePath(QStringLiteral("figures/labels_ja.tsv")), labels);
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  // The figures are the SVG paths the Japanese manual names in parentheses, such as
  // "(figures/wall.svg)". Only lower-case letters are allowed in the name.
  static const QRegularExpression figure(QStringLiteral("\\((figures/[a-z]+\\.svg)\\)"));
  static const QRegularExpression text(QStringLiteral("<text[^>]*>([^<]*)</text>"));
  int figures = 0;
  for (const auto& named : figure.globalMatch(QString::fromUtf8(contents(SPHERION_MANUAL_JA)))) {
    SCOPED_TRACE(named.captured(1).toStdString());
    ++figures;
    // Each figure is redrawn with its labels translated and set in "IPAGothic". No text element
    // may then keep an English word. At least one element must carry the face name, which is found
    // by searching the whole element, attributes included.
    const QByteArray drawn =
        translatedDrawing(contents(manual.filePath(named.captured(1))), labels, "IPAGothic");
    EXPECT_TRUE(QSvgRenderer(drawn).isValid());
    int translated = 0;
    for (const auto& label : text.globalMatch(QString::fromUtf8(drawn))) {
      EXPECT_TRUE(englishWords(label.captured(1)).isEmpty()) << label.captured(1).toStdString();
      translated += label.captured(0).contains(QLatin1String("IPAGothic")) ? 1 : 0;
    }
    EXPECT_GT(translated, 0) << "no label set in the Japanese face";
  }
  // The manual must name exactly six figures, so a figure dropped from the text, or a pattern that
  // stops matching, fails here.
  EXPECT_EQ(figures, 6);
}

TEST(FigureLabels, ALineWithoutItsTranslationIsAnError)
{
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("labels.tsv"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("# comment\n\nwall\t壁\nnear wall\n");
  file.close();
  FigureLabels labels;
  EXPECT_EQ(readFigureLabels(path, labels).toStdString(),
            (path + QStringLiteral(":4: not a label, a tab and its translation")).toStdString());
  // A line read before the bad one stays in the map.
  EXPECT_EQ(labels.at(QStringLiteral("wall")), QStringLiteral("壁"));
  // A file that does not exist also yields a nonempty error.
  EXPECT_FALSE(readFigureLabels(dir.filePath(QStringLiteral("none.tsv")), labels).isEmpty());
}

} // namespace
} // namespace spherion::docgen
