// Both editions of the manual as docgen lays them out for print: every character has a glyph
// in one of the faces the print style names, so no page shows the empty boxes of a font
// that lacks it.
#include "manual_document.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace spherion::docgen {
namespace {

// The formulas are typeset by the build, beside none of the Markdown files.
ManualInputs builtPictures()
{
  ManualInputs inputs;
  inputs.pictureFolders = {QStringLiteral(SPHERION_MANUAL_PICTURES)};
  return inputs;
}

struct Print {
  qsizetype glyphs = 0;
  QStringList missing; // blocks with a character drawn as the missing-glyph box
  QSet<QString> families;
};

Print printed(const QString& markdownPath)
{
  QTextDocument doc;
  const QString error = buildManual(doc, markdownPath, {}, builtPictures());
  EXPECT_TRUE(error.isEmpty()) << error.toStdString();
  doc.setTextWidth(PrintStyle().contentWidth);
  doc.pageCount(); // lays the whole document out
  Print print;
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    for (const QGlyphRun& run : block.layout()->glyphRuns(0, block.length())) {
      print.glyphs += run.glyphIndexes().size();
      print.families.insert(run.rawFont().familyName());
      if (run.glyphIndexes().contains(0) && !print.missing.endsWith(block.text()))
        print.missing.append(block.text());
    }
  }
  return print;
}

void expectEveryCharacterPrintedInTheStylesFaces()
{
  const PrintStyle style;
  QSet<QString> named;
  for (const QStringList& families :
       {style.bodyFamilies, style.headingFamilies, style.codeFamilies}) {
    for (const QString& family : families)
      named.insert(family);
  }
  for (const char* manual : {SPHERION_MANUAL, SPHERION_MANUAL_JA}) {
    SCOPED_TRACE(manual);
    const Print print = printed(QString::fromUtf8(manual));
    EXPECT_GT(print.glyphs, 10000) << "the manual was not laid out";
    EXPECT_TRUE(print.missing.isEmpty()) << print.missing.join(u'\n').toStdString();
    for (const QString& family : print.families)
      EXPECT_TRUE(named.contains(family)) << "printed in " << family.toStdString();
  }
}

TEST(PrintedManual, EveryCharacterOfBothEditionsHasAGlyphFromTheStylesFaces)
{
  expectEveryCharacterPrintedInTheStylesFaces();
}

// Run by ctest under a font configuration whose default faces are foreign to the style
// (foreign_faces.conf), which names that face here.
TEST(PrintedManual, TheMachinesDefaultFacesPrintNothing)
{
  const QString foreign = qEnvironmentVariable("SPHERION_FOREIGN_FACE");
  if (foreign.isEmpty())
    GTEST_SKIP() << "needs the font configuration of foreign_faces.conf";
  // What an unstyled run would get: the system's fixed and general fonts.
  for (const QFontDatabase::SystemFont kind :
       {QFontDatabase::FixedFont, QFontDatabase::GeneralFont})
    ASSERT_EQ(QFontInfo(QFontDatabase::systemFont(kind)).family().toStdString(),
              foreign.toStdString())
        << "the font configuration did not take";
  expectEveryCharacterPrintedInTheStylesFaces();
}

TEST(PrintedManual, TheJapaneseEditionPrintsItsKanjiAndKanaInAJapaneseFace)
{
  const Print print = printed(QString::fromUtf8(SPHERION_MANUAL_JA));
  EXPECT_TRUE(print.families.contains(QStringLiteral("IPAGothic")))
      << QStringList(print.families.values()).join(u", ").toStdString();
}

} // namespace
} // namespace spherion::docgen
