// Both editions of the manual as docgen lays them out for print: every character has a glyph
// in one of the faces the edition's style names, so no page shows the empty boxes of a font
// that lacks it, and the Japanese edition sets its Latin letters and digits in the Latin of
// its Japanese face's family.
#include "printed_edition.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace spherion::docgen {
namespace {

// The faces that set runs of one kind of character outside code, each with a block it sets
// them in.
struct Setting {
  std::map<QString, QString> faces;
  int runs = 0;
  int inHeadings = 0;
};

struct Print {
  qsizetype glyphs = 0;
  QStringList missing; // blocks with a character drawn as the missing-glyph box
  QSet<QString> families;
  Setting latin; // Latin letters and digits
  Setting kana;
};

void noteSetting(const QTextBlock& block, const QRegularExpression& kind, Setting& setting)
{
  if (block.blockFormat().hasProperty(QTextFormat::BlockCodeFence))
    return;
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    if (fragment.charFormat().fontFixedPitch()) // inline code
      continue;
    const int offset = fragment.position() - block.position();
    for (const auto& match : kind.globalMatch(fragment.text())) {
      ++setting.runs;
      setting.inHeadings += block.blockFormat().headingLevel() > 0;
      const auto runs = block.layout()->glyphRuns(offset + static_cast<int>(match.capturedStart()),
                                                  static_cast<int>(match.capturedLength()));
      for (const QGlyphRun& run : runs)
        setting.faces.emplace(run.rawFont().familyName(), block.text());
    }
  }
}

Print layOutPrint(const Edition& edition)
{
  QTextDocument doc;
  const PrintStyle style = printStyle(QString::fromUtf8(edition.language));
  const QString error =
      buildManual(doc, QString::fromUtf8(edition.markdown), style, withBuiltFormulas());
  EXPECT_TRUE(error.isEmpty()) << error.toStdString();
  doc.setTextWidth(style.contentWidth);
  doc.pageCount(); // lays the whole document out
  Print print;
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    for (const QGlyphRun& run : block.layout()->glyphRuns(0, block.length())) {
      print.glyphs += run.glyphIndexes().size();
      print.families.insert(run.rawFont().familyName());
      if (run.glyphIndexes().contains(0) && !print.missing.endsWith(block.text()))
        print.missing.append(block.text());
    }
    static const QRegularExpression latin(QStringLiteral("[A-Za-z0-9]+"));
    static const QRegularExpression kana(QStringLiteral("[\\p{Hiragana}\\p{Katakana}]+"));
    noteSetting(block, latin, print.latin);
    noteSetting(block, kana, print.kana);
  }
  return print;
}

// Each edition laid out once per test program; the tests only read what it printed.
const Print& printed(const Edition& edition)
{
  static std::map<std::string, Print> laidOut;
  const auto found = laidOut.find(edition.language);
  if (found != laidOut.end())
    return found->second;
  return laidOut.emplace(edition.language, layOutPrint(edition)).first->second;
}

void expectEveryCharacterPrintedInTheStylesFaces()
{
  for (const Edition& edition : kEditions) {
    SCOPED_TRACE(edition.markdown);
    const PrintStyle style = printStyle(QString::fromUtf8(edition.language));
    QSet<QString> named = {style.japaneseFamily};
    for (const QStringList& families :
         {style.bodyFamilies, style.headingFamilies, style.codeFamilies}) {
      for (const QString& family : families)
        named.insert(family);
    }
    const Print& print = printed(edition);
    EXPECT_GT(print.glyphs, 10000) << "the manual was not laid out";
    EXPECT_TRUE(print.missing.isEmpty()) << print.missing.join(u'\n').toStdString();
    for (const QString& family : print.families)
      EXPECT_TRUE(named.contains(family)) << "printed in " << family.toStdString();
  }
}

// Among Japanese text, Latin letters and digits from another family stand out: another
// height, another weight. They take the proportional Latin of IPA P Gothic, drawn with the
// kana and kanji of IPA Gothic, which keeps its full-width kana.
void expectTheJapaneseEditionsLatinFromItsJapaneseFamily()
{
  const Print& print = printed(kEditions[1]);
  const auto faces = [](const Setting& setting) {
    QStringList list;
    for (const auto& [family, block] : setting.faces)
      list.append(family + QStringLiteral(" in: ") + block);
    return list.join(u'\n').toStdString();
  };
  EXPECT_GT(print.latin.runs, 500);
  EXPECT_GT(print.latin.inHeadings, 5);
  EXPECT_GT(print.kana.runs, 1000);
  EXPECT_GT(print.kana.inHeadings, 20);
  EXPECT_EQ(print.latin.faces.size(), 1u) << faces(print.latin);
  EXPECT_TRUE(print.latin.faces.contains(QStringLiteral("IPAPGothic"))) << faces(print.latin);
  EXPECT_EQ(print.kana.faces.size(), 1u) << faces(print.kana);
  EXPECT_TRUE(print.kana.faces.contains(QStringLiteral("IPAGothic"))) << faces(print.kana);
}

TEST(PrintedManual, EveryCharacterOfBothEditionsHasAGlyphFromTheStylesFaces)
{
  expectEveryCharacterPrintedInTheStylesFaces();
}

TEST(PrintedManual, TheJapaneseEditionSetsLatinLettersAndDigitsInItsJapaneseFamily)
{
  expectTheJapaneseEditionsLatinFromItsJapaneseFamily();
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
  expectTheJapaneseEditionsLatinFromItsJapaneseFamily();
}

TEST(PrintedManual, TheJapaneseEditionPrintsItsKanjiAndKanaInAJapaneseFace)
{
  const Print& print = printed(kEditions[1]);
  EXPECT_TRUE(print.families.contains(QStringLiteral("IPAGothic")))
      << QStringList(print.families.values()).join(u", ").toStdString();
}

} // namespace
} // namespace spherion::docgen
