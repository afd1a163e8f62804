// The PDFs the build prints, read back as a reader's program reads them: qpdf for their
// structure, poppler's pdftotext and pdfimages for what the pages show. Each edition has its
// language, its title, an outline of every heading leading to the page that shows it, links
// that lead somewhere, and screenshots stored losslessly at print resolution; no heading ends a
// page.
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAnnotationObjectHelper.hh>
#include <qpdf/QPDFOutlineDocumentHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>

namespace {

struct Edition {
  const char* pdf;
  const char* markdown;
  const char* language;
};

const Edition kEditions[] = {{SPHERION_MANUAL_PDF, SPHERION_MANUAL, "en"},
                             {SPHERION_MANUAL_JA_PDF, SPHERION_MANUAL_JA, "ja"}};

QString output(const QString& program, const QStringList& arguments)
{
  QProcess process;
  process.start(program, arguments);
  EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
  EXPECT_EQ(process.exitCode(), 0) << program.toStdString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

// Text as compared: ligatures such as "ﬁ" spelt out, and without blanks, for a line of
// Japanese breaks anywhere.
QString comparable(const QString& text)
{
  static const QRegularExpression blanks(QStringLiteral("\\s+"));
  return text.normalized(QString::NormalizationForm_KC).remove(blanks);
}

QStringList pageTexts(const char* pdf)
{
  QStringList pages =
      output(QStringLiteral("pdftotext"), {QString::fromUtf8(pdf), "-"}).split(u'\f');
  for (QString& page : pages)
    page = comparable(page);
  return pages;
}

// The headings of the Markdown source, as "# Title" lines outside code.
QStringList headings(const char* markdown)
{
  QFile file(QString::fromUtf8(markdown));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
  QStringList titles;
  bool code = false;
  for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
    if (line.startsWith(QLatin1String("```")))
      code = !code;
    else if (!code && line.startsWith(u'#'))
      titles.append(line.mid(line.indexOf(u' ') + 1).trimmed());
  }
  return titles;
}

class PageIndex {
public:
  explicit PageIndex(QPDF& pdf)
  {
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages())
      pages_.emplace(page.getObjectHandle().getObjGen(), static_cast<int>(pages_.size()));
  }
  // The page a destination [page /XYZ left top zoom] leads to; -1 for none of this file's.
  int of(QPDFObjectHandle destination) const
  {
    if (!destination.isArray() || destination.getArrayNItems() < 1)
      return -1;
    const auto found = pages_.find(destination.getArrayItem(0).getObjGen());
    return found == pages_.end() ? -1 : found->second;
  }
  std::size_t size() const { return pages_.size(); }

private:
  std::map<QPDFObjGen, int> pages_;
};

void collectOutline(std::vector<QPDFOutlineObjectHelper> items,
                    std::vector<QPDFOutlineObjectHelper>& all)
{
  for (QPDFOutlineObjectHelper& item : items) {
    all.push_back(item);
    collectOutline(item.getKids(), all);
  }
}

TEST(ManualPdf, EachEditionHasItsLanguageTitleAndAnOutlineOfEveryHeading)
{
  for (const Edition& edition : kEditions) {
    SCOPED_TRACE(edition.pdf);
    QPDF pdf;
    pdf.processFile(edition.pdf);
    EXPECT_EQ(pdf.getRoot().getKey("/Lang").getUTF8Value(), edition.language);
    const QStringList titles = headings(edition.markdown);
    ASSERT_GT(titles.size(), 25);
    EXPECT_EQ(pdf.getTrailer().getKey("/Info").getKey("/Title").getUTF8Value(),
              titles.front().toStdString());

    ASSERT_TRUE(pdf.getRoot().getKey("/Outlines").isDictionary());
    std::vector<QPDFOutlineObjectHelper> outline;
    QPDFOutlineDocumentHelper outlines(pdf);
    collectOutline(outlines.getTopLevelOutlines(), outline);
    ASSERT_EQ(outline.size(), static_cast<std::size_t>(titles.size()));
    const PageIndex pages(pdf);
    const QStringList texts = pageTexts(edition.pdf);
    for (std::size_t i = 0; i < outline.size(); ++i) {
      const QString title = QString::fromStdString(outline[i].getTitle());
      EXPECT_EQ(title, titles[static_cast<qsizetype>(i)]);
      const int page = pages.of(outline[i].getDest());
      ASSERT_GE(page, 0) << title.toStdString() << " leads to no page";
      const qsizetype at = texts[page].indexOf(comparable(title));
      EXPECT_GE(at, 0) << title.toStdString() << " is not on page " << page + 1;
      // Some text of its section follows on the page, not just the page's number.
      static const QRegularExpression number(QStringLiteral("\\d+$"));
      EXPECT_FALSE(texts[page].mid(at + comparable(title).size()).remove(number).isEmpty())
          << title.toStdString() << " ends page " << page + 1;
    }
  }
}

TEST(ManualPdf, LinksLeadToPagesOfTheDocumentOrToShippedScenarioFiles)
{
  static const QRegularExpression scenarioUrl(
      QStringLiteral("^file:///.+/spherion/scenarios/([a-z0-9-]+\\.spherion\\.json)$"));
  for (const Edition& edition : kEditions) {
    SCOPED_TRACE(edition.pdf);
    QPDF pdf;
    pdf.processFile(edition.pdf);
    const PageIndex pages(pdf);
    int inside = 0, scenarios = 0;
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
      for (QPDFAnnotationObjectHelper& link : page.getAnnotations("/Link")) {
        QPDFObjectHandle annotation = link.getObjectHandle();
        if (annotation.hasKey("/Dest")) {
          EXPECT_GE(pages.of(annotation.getKey("/Dest")), 0);
          ++inside;
          continue;
        }
        const QString url =
            QString::fromStdString(annotation.getKey("/A").getKey("/URI").getStringValue());
        const auto named = scenarioUrl.match(url);
        ASSERT_TRUE(named.hasMatch()) << url.toStdString();
        EXPECT_TRUE(
            QFileInfo::exists(QStringLiteral(SPHERION_DATA_DIR "/scenarios/") + named.captured(1)))
            << url.toStdString();
        ++scenarios;
      }
    }
    // The table of contents links every section and subsection, the text a few figures, and
    // the worked examples and exercises name their scenario files.
    EXPECT_GE(inside, headings(edition.markdown).size());
    EXPECT_GE(scenarios, 9);
  }
}

// Latin letters and digits of the Japanese text come from the Latin of the family that sets its
// kana: only the two IPA Gothic faces and the code's monospaced face are in the file.
TEST(ManualPdf, TheJapaneseEditionEmbedsItsJapaneseFamilyAndTheCodesFaceAlone)
{
  // name type encoding emb sub uni object ID, under two lines of heading
  const QStringList lines =
      output(QStringLiteral("pdffonts"), {QString::fromUtf8(SPHERION_MANUAL_JA_PDF)})
          .split(u'\n', Qt::SkipEmptyParts)
          .mid(2);
  static const QRegularExpression subset(QStringLiteral("^[A-Z]{6}\\+"));
  QStringList faces;
  for (const QString& line : lines)
    faces.append(line.section(u' ', 0, 0).remove(subset));
  EXPECT_TRUE(faces.contains(QStringLiteral("IPAPGothic"))) << faces.join(u' ').toStdString();
  EXPECT_TRUE(faces.contains(QStringLiteral("IPAGothic"))) << faces.join(u' ').toStdString();
  for (const QString& face : faces)
    EXPECT_TRUE(face == QLatin1String("IPAPGothic") || face == QLatin1String("IPAGothic") ||
                face.startsWith(QLatin1String("DejaVuSansMono")))
        << face.toStdString();
}

TEST(ManualPdf, ScreenshotsAreStoredLosslesslyAtPrintResolution)
{
  for (const Edition& edition : kEditions) {
    SCOPED_TRACE(edition.pdf);
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    const QStringList lines = output(QStringLiteral("pdfimages"),
                                     {QStringLiteral("-list"), QString::fromUtf8(edition.pdf)})
                                  .split(u'\n', Qt::SkipEmptyParts)
                                  .mid(2);
    EXPECT_GE(lines.size(), 4); // the windows the text shows
    for (const QString& line : lines) {
      const QStringList columns = line.simplified().split(u' ');
      ASSERT_GE(columns.size(), 14) << line.toStdString();
      EXPECT_NE(columns[8], QStringLiteral("jpeg")) << line.toStdString();
      EXPECT_GE(columns[12].toInt(), 300) << line.toStdString();
      EXPECT_GE(columns[13].toInt(), 300) << line.toStdString();
    }
  }
}

} // namespace
